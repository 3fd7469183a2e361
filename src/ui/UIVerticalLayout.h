#pragma once
// CVerticalLayoutUI: children one after another from top to bottom; see PlaceInLine.
#include "ui/UIContainer.h"

namespace DuiLib {

class CVerticalLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};

}  // namespace DuiLib
