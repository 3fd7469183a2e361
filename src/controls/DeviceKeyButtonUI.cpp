/*
 * Draws a key button in layers and repaints it when its light has changed. Painting goes from the
 * button's state image to the tinted light image and then to the mark of a changed key.
 * SetLightColor just stores the new light and raises a flag; RepaintChangedLights later walks a
 * control tree, and the buttons it finds with a raised flag clear it and invalidate themselves.
 * Call SetLightColor first and RepaintChangedLights after it, or the new colour waits for some
 * other repaint.
 */
#include "controls/DeviceKeyButtonUI.h"

#include <cwchar>
#include <cwctype>

#include "ui/UIContainer.h"
#include "ui/UIManager.h"
#include "ui/UIRender.h"

using namespace DuiLib;

CControlUI* CDeviceKeyButtonUI::CreateControl() { return new CDeviceKeyButtonUI; }

LPCTSTR CDeviceKeyButtonUI::GetClass() const { return kDeviceKeyButtonClass; }

// The casts matter because the class has two bases: LPVOID loses the type, so a name must yield
// exactly the pointer its caller will cast back to.
LPVOID CDeviceKeyButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kDeviceKeyButtonClass) == 0)
        return static_cast<CDeviceKeyButtonUI*>(this);
    if (pstrName && wcscmp(pstrName, kToolTipSourceInterface) == 0)
        return static_cast<IToolTipSourceUI*>(this);
    return CButtonUI::GetInterface(pstrName);
}

void CDeviceKeyButtonUI::DoEvent(TEventUI& event) {
    if (event.Type != UIEVENT_DBLCLICK) {
        CButtonUI::DoEvent(event);
        return;
    }
    if (!::PtInRect(&m_rcItem, event.ptMouse) || !IsEnabled()) return;
    // The second press of a double click arrives as this event, so the pressed state is set here
    // for the release that follows.
    m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
    if (m_pManager) m_pManager->SendNotify(this, kDoubleClickNotify);
    Invalidate();
}

void CDeviceKeyButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (_wcsicmp(pstrName, L"lightimage") == 0) {
        SetLightImage(pstrValue);
    } else if (_wcsicmp(pstrName, L"keysetimage") == 0) {
        SetKeySetImage(pstrValue);
    } else if (_wcsicmp(pstrName, L"gmnametextcolor") == 0) {
        // Older skins carry this colour; it is read and has no use.
        const wchar_t* digits = pstrValue[0] == L'#' ? pstrValue + 1 : pstrValue;
        (void)wcstoul(digits, nullptr, 16);
    } else {
        CButtonUI::SetAttribute(pstrName, pstrValue);
    }
}

void CDeviceKeyButtonUI::PaintBkColor(HDC hDC) { CButtonUI::PaintBkColor(hDC); }

void CDeviceKeyButtonUI::PaintStatusImage(HDC hDC) {
    CButtonUI::PaintStatusImage(hDC);
    if (m_bLightShown) PaintLightImage(hDC);
    if (!m_nKeySetHidden) {
        CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, m_rcPaint, m_sKeySetImage, nullptr, 0, 0,
                                       false);
    }
}

void CDeviceKeyButtonUI::PaintLightImage(HDC hDC) {
    if (m_sLightImage.IsEmpty()) return;
    CRenderEngine::DrawImage(hDC, m_pManager, m_rcItem, m_rcPaint, m_lightDraw, m_dwLightColor, m_nLightLevel,
                             m_bLightShown);
}

void CDeviceKeyButtonUI::SetLightImage(LPCTSTR pStrImage) {
    m_sLightImage = pStrImage;
    // The parsed form must be rebuilt with the string, since PaintLightImage tests the string but
    // draws from the parsed form.
    m_lightDraw = ParseImageString(m_sLightImage);
    Invalidate();
}

void CDeviceKeyButtonUI::SetKeySetImage(LPCTSTR pStrImage) {
    m_sKeySetImage = pStrImage;
    Invalidate();
}

void CDeviceKeyButtonUI::SetLightColor(DWORD dwColor, int nLevel, bool bShown) {
    // The flag is raised but not lowered here: a light that goes from red to blue and back between
    // two frames still gets one repaint.
    if (dwColor != m_dwLightColor || nLevel != m_nLightLevel || bShown != m_bLightShown)
        m_bLightChanged = true;
    m_dwLightColor = dwColor;
    m_nLightLevel = nLevel;
    m_bLightShown = bShown;
}

bool CDeviceKeyButtonUI::RepaintChangedLight() {
    if (!m_bLightChanged) return false;
    m_bLightChanged = false;
    Invalidate();
    return true;
}

namespace {

// False when no light button lies under control.
bool RepaintChangedLightsUnder(CControlUI* control) {
    if (auto* button = static_cast<CDeviceKeyButtonUI*>(control->GetInterface(kDeviceKeyButtonClass))) {
        button->RepaintChangedLight();
        return true;
    }
    auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container"));
    if (!container) return false;
    bool found = false;
    for (int i = 0; i < container->GetCount(); ++i) {
        // The call stands before "|| found" on purpose: the other way round, the first button
        // found would stop its later siblings from being visited.
        if (CControlUI* item = container->GetItemAt(i)) found = RepaintChangedLightsUnder(item) || found;
    }
    return found;
}

}  // namespace

void RepaintChangedLights(CControlUI* root) {
    // A tree with light buttons counts as handled even when none of them changed, so an unchanged
    // picture costs no repaint.
    if (root && !RepaintChangedLightsUnder(root)) root->Invalidate();
}

void CDeviceKeyButtonUI::SetKeySetImageHidden(int nHidden) {
    if (nHidden == m_nKeySetHidden) return;
    m_nKeySetHidden = nHidden;
    Invalidate();
}

void CDeviceKeyButtonUI::SetRangeSelected(int nSelected) {
    if (nSelected != m_nRangeSelected) m_nRangeSelected = nSelected;
}
