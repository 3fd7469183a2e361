#pragma once
// Named styles of the skin: <Style name="..." value="attr=&quot;v&quot; ..."/> in any layout gives a name
// to a list of attributes, and a control's "style" attribute applies that list where it stands (attributes
// after it win). Styles belong to the process: once a layout declared one, every window and every control
// made in code can use it; a later declaration of the same name replaces it.
#include <string>
#include <utility>
#include <vector>

#include "base/DuiString.h"

namespace DuiLib {

using StyleAttributes = std::vector<std::pair<std::wstring, std::wstring>>;

class CStyleTable {
public:
    static void AddStyle(LPCTSTR pstrName, LPCTSTR pstrValue);
    // The style's attributes, read once when it was declared: controls made in code by the thousand (the
    // rows of a long list) apply it without reading its text again. Null when the skin has no such style.
    static const StyleAttributes* GetStyle(LPCTSTR pstrName);
    static void RemoveAllStyles();
};

}  // namespace DuiLib
