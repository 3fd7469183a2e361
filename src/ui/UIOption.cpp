/*
 * Keeps a button's on/off state in step with its group, a bound tab page and the listeners for
 * selection changes. Selected is the centre: user activation reaches it through Activate and
 * layout text through SetAttribute. The paint manager holds the group lists, so gaining a manager,
 * changing the group name and destruction each update them. The paint methods read the state and
 * fall back to the button's own drawing.
 */
#include "ui/UIOption.h"

#include <algorithm>
#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UITabLayout.h"

namespace DuiLib {

COptionUI::~COptionUI() {
    // The group list holds plain pointers, so the option must leave it before its memory goes.
    if (m_pManager && !m_sGroupName.IsEmpty()) m_pManager->RemoveOptionGroup(m_sGroupName, this);
}

LPCTSTR COptionUI::GetClass() const { return L"Option"; }

LPVOID COptionUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Option") == 0) return this;
    return CButtonUI::GetInterface(pstrName);
}

void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    CButtonUI::SetManager(pManager, pParent, bInit);
    // A group name set before there was a manager is registered here; with a manager present,
    // SetGroup does it.
    if (pManager && !m_sGroupName.IsEmpty()) pManager->AddOptionGroup(m_sGroupName, this);
}

bool COptionUI::Activate() {
    if (!CButtonUI::Activate()) return false;
    // A grouped option is only ever switched on by the user; a lone one toggles.
    Selected(m_sGroupName.IsEmpty() ? !m_bSelected : true);
    return true;
}

void COptionUI::Selected(bool bSelected, bool bTriggerEvent) {
    if (m_bSelected == bSelected) return;
    // The state is stored before anything is sent, so a handler that asks this option already sees
    // the new value.
    m_bSelected = bSelected;
    if (bSelected) {
        m_uButtonState |= UISTATE_SELECTED;
    } else {
        m_uButtonState &= ~UISTATE_SELECTED;
    }
    Invalidate();
    if (!m_pManager) return;
    if (bSelected && !m_sGroupName.IsEmpty()) {
        const std::vector<CControlUI*>* group = m_pManager->GetOptionGroup(m_sGroupName);
        // Iterates over a copy, because a handler run by a member's Selected(false) may change the
        // live list.
        std::vector<CControlUI*> others = group ? *group : std::vector<CControlUI*>();
        // A group's name is per layout: pages built from one layout each have their own group.
        CControlUI* scope = GetLayoutScope();
        for (CControlUI* other : others) {
            if (other == this) continue;
            // A handler of an earlier member may have removed this one from the group.
            group = m_pManager->GetOptionGroup(m_sGroupName);
            // Only the pointer value is compared until it is found in the live list; a member
            // destroyed meanwhile has left the list, and calling it would touch freed memory.
            if (!group || std::find(group->begin(), group->end(), other) == group->end()) continue;
            if (other->GetLayoutScope() != scope) continue;
            if (auto* option = static_cast<COptionUI*>(other->GetInterface(L"Option"))) {
                option->Selected(false, bTriggerEvent);
            }
        }
    }
    if (bSelected) ShowBoundTab();
    // Comes last: the group's other members have sent their own changes and the bound page has
    // been selected before this option reports.
    if (bTriggerEvent) m_pManager->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
}

void COptionUI::ShowBoundTab() {
    if (m_iBindTabIndex < 0 || m_sBindTabLayoutName.IsEmpty() || !m_pManager) return;
    // Looked up by name at each selection, so the tab layout may be created after the option.
    CControlUI* control = m_pManager->FindControl(m_sBindTabLayoutName);
    if (auto* tab = control ? static_cast<CTabLayoutUI*>(control->GetInterface(L"TabLayout")) : nullptr) {
        tab->SelectItem(m_iBindTabIndex);
    }
}

void COptionUI::SetGroup(LPCTSTR pStrGroupName) {
    CDuiString name(pStrGroupName);
    // Stopping here for an unchanged name avoids registering the option twice.
    if (name == m_sGroupName) return;
    if (m_pManager && !m_sGroupName.IsEmpty()) m_pManager->RemoveOptionGroup(m_sGroupName, this);
    m_sGroupName = name;
    if (m_pManager && !m_sGroupName.IsEmpty()) m_pManager->AddOptionGroup(m_sGroupName, this);
}

void COptionUI::SetSelectedImage(LPCTSTR pStrImage) {
    m_sSelectedImage = pStrImage;
    Invalidate();
}

void COptionUI::SetSelectedHotImage(LPCTSTR pStrImage) {
    m_sSelectedHotImage = pStrImage;
    Invalidate();
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"group")) {
        SetGroup(pstrValue);
    } else if (IsAttribute(pstrName, L"selected")) {
        // Sends no event, but still switches off the group and shows the bound page, using the
        // group and binding known at this moment.
        Selected(ParseBool(pstrValue), false);
    } else if (IsAttribute(pstrName, L"selectedimage")) {
        SetSelectedImage(pstrValue);
    } else if (IsAttribute(pstrName, L"selectedhotimage")) {
        SetSelectedHotImage(pstrValue);
    } else if (IsAttribute(pstrName, L"selectedtextcolor")) {
        SetSelectedTextColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"bindtabindex")) {
        // Bad text gives -1, which ShowBoundTab takes as unbound; a fallback of 0 would be a real
        // page index.
        BindTabIndex(ParseInt(pstrValue, -1));
    } else if (IsAttribute(pstrName, L"bindtablayoutname")) {
        BindTabLayoutName(pstrValue);
    } else {
        CButtonUI::SetAttribute(pstrName, pstrValue);
    }
}

void COptionUI::PaintStatusImage(HDC hDC) {
    if (m_bSelected && !IsEnabled()) {
        // A disabled option still shows that it is selected, faded.
        if (!m_sSelectedImage.IsEmpty() && DrawImage(hDC, m_sSelectedImage, L"fade='100'")) return;
    } else if (m_bSelected) {
        // Each image that is unset or fails to draw gives way to the next: selected hot, selected,
        // then the button's own.
        if ((m_uButtonState & UISTATE_HOT) && !m_sSelectedHotImage.IsEmpty() &&
            DrawImage(hDC, m_sSelectedHotImage)) {
            return;
        }
        if (!m_sSelectedImage.IsEmpty() && DrawImage(hDC, m_sSelectedImage)) return;
    }
    CButtonUI::PaintStatusImage(hDC);
}

void COptionUI::PaintText(HDC hDC) {
    // A colour of 0 means none was set; ParseColor also gives 0 for bad text, so such a value
    // leaves the normal text colour.
    if (m_bSelected && m_dwSelectedTextColor && IsEnabled()) {
        PaintTextInColor(hDC, m_dwSelectedTextColor);
        return;
    }
    CButtonUI::PaintText(hDC);
}

}  // namespace DuiLib
