/*
 * Adapts a container row in three places: activation, hover and context menu events, and the
 * background. Pointer enter and leave go to the row's hot tracking, and the background painter
 * later reads that hot state to decide on the frame. Other events keep the base row's handling.
 */
#include "controls/CloudShareListItemUI.h"

#include "ui/UIManager.h"
#include "ui/UIRender.h"

using namespace DuiLib;

CControlUI* CCloudShareListItemUI::CreateControl() { return new CCloudShareListItemUI(); }

LPCTSTR CCloudShareListItemUI::GetClass() const { return kCloudShareListItemClass; }

// The layout's activation, then one "itemactivate" of our own (the row base would send its own too).
bool CCloudShareListItemUI::Activate() {
    if (!CHorizontalLayoutUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMACTIVATE);
    return true;
}

void CCloudShareListItemUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
        case UIEVENT_MOUSEENTER:
        case UIEVENT_MOUSELEAVE:
            m_row.TrackHot(this, event);
            return;
        case UIEVENT_CONTEXTMENU:
            if (IsContextMenuUsed() && m_pManager)
                m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
            return;
        default:
            CListContainerElementUI::DoEvent(event);
    }
}

void CCloudShareListItemUI::DrawItemBk(HDC hDC, const RECT& rcItem) {
    CListContainerElementUI::DrawItemBk(hDC, rcItem);
    const TListInfoUI* info = m_row.Info();
    // The list info can be null, so it is tested before use. The base has painted by now, which
    // leaves the frame on top.
    if (IsSelected() || !IsHot() || !info || info->sHotImage.IsEmpty()) return;
    CRenderEngine::DrawRect(hDC, rcItem, 1, info->dwLineColor);
}
