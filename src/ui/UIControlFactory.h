#pragma once
// CControlFactory: creation functions of the program's own controls by class name, so that
// layouts (and code) can create them by name. Names are matched without regard to case.
#include <map>
#include <string>

#include "base/DuiString.h"

namespace DuiLib {

class CControlUI;
typedef CControlUI* (*CreateClass)();

class CControlFactory {
public:
    static CControlFactory* GetInstance();
    void RegistControl(LPCTSTR lpszControlName, CreateClass pFunc);
    // The element name as registered, or "C" + name + "UI" (so <CircleProgress> finds
    // "CCircleProgressUI"); null when neither is registered.
    CControlUI* CreateControl(LPCTSTR strClassName) const;

private:
    CControlFactory() = default;
    std::map<std::wstring, CreateClass> m_mapControl;  // key: lower case
};

}  // namespace DuiLib
