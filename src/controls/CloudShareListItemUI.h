#pragma once
// CCloudShareListItemUI: a list row that holds controls and, while the pointer is over it and it is not
// selected, draws a thin frame in the list's line colour (when the list gives rows a hot image).
#include "ui/UIListElements.h"

inline constexpr wchar_t kCloudShareListItemClass[] = L"CloudShareListItemUI";
inline constexpr wchar_t kCloudShareListItemFactory[] = L"CCloudShareListItemUI";

class CCloudShareListItemUI : public DuiLib::CListContainerElementUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    bool Activate() override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void DrawItemBk(HDC hDC, const RECT& rcItem) override;
};
