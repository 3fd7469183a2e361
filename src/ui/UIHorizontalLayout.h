#pragma once
// CHorizontalLayoutUI: children one after another from left to right; see PlaceInLine.
#include "ui/UIContainer.h"

namespace DuiLib {

class CHorizontalLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace DuiLib
