#pragma once
// CDeviceKeyButtonUI: the button over one key or LED of a device picture. Over its state image it
// draws the light image tinted with the colour the key shows now, and a mark on keys whose function
// was changed. A double click sends "dbclick" (the release after it is still the button's "click").
// Hovered, it shows the key's user tool tip: a title (the key's name) over a text (what the key does).
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIToolTip.h"

// The class and element name, and the notification of a double click.
inline constexpr wchar_t kDeviceKeyButtonClass[] = L"DeviceKeyButton";
inline constexpr wchar_t kDeviceKeyButtonFactory[] = L"CDeviceKeyButtonUI";
inline constexpr wchar_t kDoubleClickNotify[] = L"dbclick";

class CDeviceKeyButtonUI : public DuiLib::CButtonUI, public DuiLib::IToolTipSourceUI {
public:
    CDeviceKeyButtonUI() = default;
    ~CDeviceKeyButtonUI() override = default;

    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintBkColor(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;

    void SetLightImage(LPCTSTR pStrImage);
    void SetKeySetImage(LPCTSTR pStrImage);
    // dwColor packs red | blue << 8 | green << 16; nothing is repainted until the next frame.
    void SetLightColor(DWORD dwColor, int nLevel, bool bShown);
    // Repaints the button when its light changed since it was last asked to; true when it did.
    bool RepaintChangedLight();
    void SetKeySetImageHidden(int nHidden);
    void SetRangeSelected(int nSelected);
    int IsRangeSelected() const { return m_nRangeSelected; }
    void PaintLightImage(HDC hDC);

    // The user tool tip, shown as they stand (callers translate); without a text the "tooltip" attribute
    // shows, which also names the logo button.
    void SetUserToolTitle(LPCTSTR pstrTitle) { m_sUserToolTitle = pstrTitle; }
    void SetUserToolText(LPCTSTR pstrText) { m_sUserToolText = pstrText; }
    DuiLib::CDuiString GetUserToolTitle() const { return m_sUserToolTitle; }
    DuiLib::CDuiString GetUserToolText() const { return m_sUserToolText; }
    DuiLib::CDuiString GetToolTipTitle() const override { return m_sUserToolTitle; }
    DuiLib::CDuiString GetToolTipText() const override { return m_sUserToolText; }

    LPCTSTR GetLightImage() const { return m_sLightImage; }
    LPCTSTR GetKeySetImage() const { return m_sKeySetImage; }
    int IsKeySetImageHidden() const { return m_nKeySetHidden; }
    DWORD GetLightColor() const { return m_dwLightColor; }
    int GetLightLevel() const { return m_nLightLevel; }
    bool IsLightShown() const { return m_bLightShown; }

private:
    DuiLib::CDuiString m_sLightImage;
    // The light image parsed once: it is drawn at every frame of the page's light preview.
    DuiLib::TDrawInfo m_lightDraw;
    DuiLib::CDuiString m_sKeySetImage;
    DuiLib::CDuiString m_sUserToolTitle;
    DuiLib::CDuiString m_sUserToolText;
    int m_nKeySetHidden = 1;
    bool m_bLightShown = false;
    DWORD m_dwLightColor = 0x000000FF;
    int m_nLightLevel = 200;
    int m_nRangeSelected = 0;
    bool m_bLightChanged = false;
};

// Repaints the light buttons under `root` whose light changed since the last call; a control that holds
// no light button is repainted whole, as it may show the light some other way.
void RepaintChangedLights(DuiLib::CControlUI* root);
