#pragma once
// CComboEditContainerElementUI: an editable list row whose content is a layout file of its own (two texts
// and a delay edit). It remembers that the user changed it: an option of the row toggled, or Enter in its
// delay edit. It lives in the skin library's namespace, as the list rows it stands beside.
#include "ui/UIListElements.h"

inline constexpr wchar_t kComboEditContainerElementClass[] = L"ComboEditContainerElement";
inline constexpr wchar_t kComboEditContainerElementFactory[] = L"CComboEditContainerElementUI";
inline constexpr wchar_t kComboEditElementLayout[] = L"XML\\CustomControlXML\\ComboEditElementItem.xml";
inline constexpr wchar_t kComboEditText1[] = L"text1";
inline constexpr wchar_t kComboEditText2[] = L"text2";
inline constexpr wchar_t kComboEditDelay[] = L"delay_edit";

namespace DuiLib {

class CComboEditContainerElementUI : public CListContainerElementUI, public INotifyUI {
public:
    ~CComboEditContainerElementUI() override;
    static CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoInit() override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void Notify(TNotifyUI& msg) override;

    CControlUI* GetText1() const { return m_pText1; }
    CControlUI* GetText2() const { return m_pText2; }
    CControlUI* GetDelayEdit() const { return m_pDelayEdit; }
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool bChanged) { m_bChanged = bChanged; }

private:
    bool HoldsControl(const CControlUI* control) const;
    void PassOn(TEventUI& event);

    CControlUI* m_pText1 = nullptr;
    CControlUI* m_pText2 = nullptr;
    CControlUI* m_pDelayEdit = nullptr;
    CPaintManagerUI* m_pListening = nullptr;  // the manager this row listens to
    bool m_bChanged = false;
};

}  // namespace DuiLib
