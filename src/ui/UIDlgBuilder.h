#pragma once
// CDialogBuilder: builds a control tree from an XML layout (see README.md for the format).
#include "base/DuiString.h"

namespace DuiLib {

class CControlUI;
class CPaintManagerUI;

// Asked for every element the library does not know, before the control factory.
class IDialogBuilderCallback {
public:
    virtual CControlUI* CreateControl(LPCTSTR pstrClass) = 0;

protected:
    ~IDialogBuilderCallback() = default;
};

class CDialogBuilder {
public:
    // xml: a layout file under the resource path (or an id of the resource index, or a full path), or
    // the layout text itself when it starts with '<' (after white space). Returns the root control, or null
    // (with a log line) when the layout is missing, malformed or has no control. With pParent (a container)
    // the built controls are also added to it.
    CControlUI* Create(LPCTSTR xml, LPCTSTR type = nullptr, IDialogBuilderCallback* pCallback = nullptr,
                       CPaintManagerUI* pManager = nullptr, CControlUI* pParent = nullptr);
};

}  // namespace DuiLib
