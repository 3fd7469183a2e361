#pragma once
// CChartViewUI: named values drawn as a pie with a legend, or as bars of a pillar image with their names
// under them. The program itself gives it no values; a skin page may fill it through AddItem.
#include <vector>

#include "ui/UIControl.h"

inline constexpr wchar_t kChartViewFactory[] = L"CChartViewUI";

class CChartViewUI : public DuiLib::CControlUI {
public:
    enum View { kPie = 0, kHistogram = 1 };
    struct Item {
        DuiLib::CDuiString name;
        double value;
    };

    static DuiLib::CControlUI* CreateControl();

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    virtual void DoPaintPie(HDC hDC);
    virtual void DoPaintHistogram(HDC hDC);

    void AddItem(LPCTSTR name, double value);
    void RemoveAllItems();
    const std::vector<Item>& GetItems() const { return m_items; }
    int GetView() const { return m_view; }
    const DuiLib::CDuiString& GetShadowImage() const { return m_sShadowImage; }
    int GetShadowImageHeight() const { return m_nShadowImageHeight; }
    const DuiLib::CDuiString& GetPillarImage() const { return m_sPillarImage; }
    int GetPillarImageWidth() const { return m_nPillarImageWidth; }
    bool IsShowHtml() const { return m_bShowHtml; }
    bool IsShowText() const { return m_bShowText; }
    int GetFont() const { return m_iFont; }

    // Legend text, as the control is enabled or not.
    static constexpr DWORD kTextColor = 0xFFE0E0E0;
    static constexpr DWORD kDisabledTextColor = 0xFF7F8590;

private:
    void DrawLegend(HDC hDC, int left);
    void DrawBarName(HDC hDC, const Item& item, int barLeft, int textTop, int gap);
    DWORD TextColor() const { return IsEnabled() ? kTextColor : kDisabledTextColor; }

    std::vector<Item> m_items;
    int m_view = kPie;
    DuiLib::CDuiString m_sShadowImage;
    int m_nShadowImageHeight = 0;
    DuiLib::CDuiString m_sPillarImage;
    int m_nPillarImageWidth = 0;
    bool m_bShowHtml = false;
    bool m_bShowText = true;
    int m_iFont = -1;
};
