/*
 * Turns a mouse drag into a range selection of the key buttons directly inside the panel. A press
 * stores the start point, moves stretch m_rcSelect from there to the pointer, and the release
 * calls EndDrag, which marks the buttons and notifies. The rectangle keeps its last value after
 * the drag.
 */
#include "controls/SelectPanelUI.h"

#include <algorithm>
#include <cwchar>

#include "controls/DeviceKeyButtonUI.h"
#include "ui/UIManager.h"

using namespace DuiLib;

CControlUI* CSelectPanelUI::CreateControl() { return new CSelectPanelUI; }

LPCTSTR CSelectPanelUI::GetClass() const { return kSelectPanelClass; }

LPVOID CSelectPanelUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kSelectPanelClass) == 0) return static_cast<CSelectPanelUI*>(this);
    return CVerticalLayoutUI::GetInterface(pstrName);
}

void CSelectPanelUI::DoEvent(TEventUI& event) {
    CVerticalLayoutUI::DoEvent(event);
    switch (event.Type) {
        case UIEVENT_BUTTONDOWN:
            if (IsEnabled()) {
                m_nPressed = 1;
                m_ptStart = event.ptMouse;
            }
            break;
        case UIEVENT_MOUSEMOVE:
            // One move with the button down is enough to start a drag; a press and release without
            // a move changes no selection and sends nothing.
            if (m_nPressed) m_bDragging = true;
            if (m_bDragging) {
                m_ptCurrent = event.ptMouse;
                // The corners are sorted so that dragging up or left works too: from (80,60) to
                // (20,90) gives 20,60,80,90. IntersectRect finds no overlap with an empty
                // rectangle, so a perfectly straight drag selects nothing.
                m_rcSelect = RECT{std::min(m_ptStart.x, m_ptCurrent.x), std::min(m_ptStart.y, m_ptCurrent.y),
                                  std::max(m_ptStart.x, m_ptCurrent.x), std::max(m_ptStart.y, m_ptCurrent.y)};
                NeedUpdate();
            }
            break;
        case UIEVENT_BUTTONUP:
            m_nPressed = 0;
            if (m_bDragging) EndDrag();
            break;
        default:
            break;
    }
}

void CSelectPanelUI::EndDrag() {
    m_bDragging = false;
    m_ptStart = m_ptCurrent;
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* child = GetItemAt(i);
        if (wcscmp(child->GetClass(), kDeviceKeyButtonClass) != 0) continue;
        auto* button = static_cast<CDeviceKeyButtonUI*>(child->GetInterface(kDeviceKeyButtonClass));
        if (!button) continue;
        RECT overlap;
        // A hidden button keeps its last place; it must not be picked up by a rectangle over that place.
        const bool hit =
            child->IsVisible() && ::IntersectRect(&overlap, &child->GetPos(), &m_rcSelect) != FALSE;
        button->SetRangeSelected(hit ? 1 : 0);
    }
    NeedUpdate();
    // Sent after the loop, so a listener that reads IsRangeSelected sees the finished selection.
    if (m_pManager) m_pManager->SendNotify(this, kSelectEndNotify);
}

void CSelectPanelUI::DoPaint(HDC hDC, const RECT& rcPaint) { CContainerUI::DoPaint(hDC, rcPaint); }
