#pragma once
// Named styles of the skin: <Style name="..." value="attr=&quot;v&quot; ..."/> in any layout gives a name
// to a list of attributes, and a control's "style" attribute applies that list where it stands (attributes
// after it win). Styles belong to the process: once a layout declared one, every window and every control
// made in code can use it; a later declaration of the same name replaces it.
#include "base/DuiString.h"

namespace DuiLib {

class CStyleTable {
public:
    static void AddStyle(LPCTSTR pstrName, LPCTSTR pstrValue);
    static LPCTSTR GetStyle(LPCTSTR pstrName);  // null when the skin has no such style
    static void RemoveAllStyles();
};

}  // namespace DuiLib
