#pragma once
// CHandImgButtonUI: a button with a second picture (the hand image) drawn over its state image, which
// tells listeners when the pointer comes over it and leaves ("msenter", "msleave"). The delete images
// are kept for skins that give them; the delete overlay stays off, so it is never drawn nor clicked.
#include "ui/UIButton.h"

inline constexpr wchar_t kHandImgButtonClass[] = L"HandImgButton";
inline constexpr wchar_t kHandImgButtonFactory[] = L"CHandImgButtonUI";
inline constexpr wchar_t kHandImageAttribute[] = L"handimage";
inline constexpr wchar_t kDeleteNormalImageAttribute[] = L"deletenormalimage";
inline constexpr wchar_t kDeleteHotImageAttribute[] = L"deletehotimage";

class CHandImgButtonUI : public DuiLib::CButtonUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

    const DuiLib::CDuiString& GetHandImage() const { return m_sHandImage; }
    const DuiLib::CDuiString& GetDeleteNormalImage() const { return m_sDeleteNormalImage; }
    const DuiLib::CDuiString& GetDeleteHotImage() const { return m_sDeleteHotImage; }
    bool IsDeleteOverlayOff() const { return m_bDeleteOff; }

private:
    DuiLib::CDuiString m_sHandImage;
    DuiLib::CDuiString m_sDeleteImage;
    DuiLib::CDuiString m_sDeleteNormalImage;
    DuiLib::CDuiString m_sDeleteHotImage;
    bool m_bDeleteOff = true;
};

// The hover half of both hand-image buttons: hot, a notification and a repaint as the pointer comes and
// goes over an enabled control. False when the event is not an enter or a leave.
bool HandleHandHover(DuiLib::CButtonUI& button, UINT& state, const DuiLib::TEventUI& event);
