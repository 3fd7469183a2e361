#pragma once
// CEditUI: a text box. While it has the focus (and its manager has a window) a native EDIT child
// window lies over it and does the typing; without a window the control takes the characters itself,
// so detached pages behave the same. Notifications: "setfocus", "killfocus", "textchanged" (each
// change the user makes, never SetText), "return" (Enter).
#include "ui/UILabel.h"

namespace DuiLib {

class CEditUI : public CLabelUI {
public:
    CEditUI();
    ~CEditUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    void SetText(LPCTSTR pstrText) override;
    void OnEnabledChanged() override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    void SetMaxChar(UINT uMax);
    UINT GetMaxChar() const { return m_uMaxChar; }
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetPasswordMode(bool bPasswordMode);
    bool IsPasswordMode() const { return m_bPasswordMode; }
    void SetPasswordChar(wchar_t cPasswordChar);
    void SetNumberOnly(bool bNumberOnly);
    bool IsNumberOnly() const { return m_bNumberOnly; }
    // With number-only, a committed value outside the range is brought to its nearer end.
    void SetMaxValue(int iMax);
    void SetMinValue(int iMin);
    int GetMaxValue() const { return m_iMaxValue; }
    int GetMinValue() const { return m_iMinValue; }

    // The grey text shown while the box is empty and not being edited.
    void SetTipValue(LPCTSTR pStrTipValue);
    CDuiString GetTipValue() const { return m_sTipValue; }
    void SetTipValueColor(DWORD dwColor);
    DWORD GetTipValueColor() const { return m_dwTipValueColor; }

    void SetNativeEditBkColor(DWORD dwBkColor) { m_dwEditBkColor = dwBkColor; }
    HWND GetNativeWindow() const { return m_hWndEdit; }

    void SetNormalImage(LPCTSTR pStrImage);
    void SetHotImage(LPCTSTR pStrImage);
    void SetFocusedImage(LPCTSTR pStrImage);
    void SetDisabledImage(LPCTSTR pStrImage);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;

protected:
    virtual DWORD NativeStyle() const;
    virtual RECT NativeRect() const;
    bool m_bMultiLine = false;
    bool m_bWantReturn = false;

private:
    class ColorFilter;
    friend class ColorFilter;
    static LRESULT CALLBACK NativeProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnNativeMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OpenNative();
    void CloseNative(bool bDeferred);
    void PullNativeText(bool bNotify);
    void Commit();
    void TypeChar(wchar_t ch);
    void ChangeText(const CDuiString& text);

    HWND m_hWndEdit = nullptr;
    WNDPROC m_pfnOldProc = nullptr;
    ColorFilter* m_pColorFilter = nullptr;
    HBRUSH m_hEditBrush = nullptr;
    bool m_bReading = false;
    UINT m_uMaxChar = 255;
    bool m_bReadOnly = false;
    bool m_bPasswordMode = false;
    wchar_t m_cPasswordChar = L'*';
    bool m_bNumberOnly = false;
    bool m_bHasMax = false;
    bool m_bHasMin = false;
    int m_iMaxValue = 0;
    int m_iMinValue = 0;
    CDuiString m_sTipValue;
    DWORD m_dwTipValueColor = 0xFFBAC0C5;
    DWORD m_dwEditBkColor = 0xFFFFFFFF;
    UINT m_uButtonState = 0;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
};

}  // namespace DuiLib
