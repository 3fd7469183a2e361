#pragma once
// One row of the settings window's update list: the item's check with its name, the current and the offered
// version, and what the row's update is doing. Built from its row layout; each operation finds its
// sub-control on first use and does nothing when the layout lacks it.
#include "controls/UpdateInfoListItemNames.h"
#include "ui/UIControlsEx.h"
#include "ui/UILib.h"

class CUpdateInfoListItemUI : public DuiLib::CListContainerElementUI {
public:
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    bool Activate() override;
    void DoEvent(DuiLib::TEventUI& event) override;
    void DrawItemBk(HDC hDC, const RECT& rcItem) override;

    void SetItemName(const DuiLib::CDuiString& name);
    void SetOldVersion(const DuiLib::CDuiString& version);
    // An empty version hides its label.
    void SetNewVersion(const DuiLib::CDuiString& version);
    DuiLib::CDuiString GetNewVersion();
    // A key of the language table; the label translates it.
    void SetStatusText(const DuiLib::CDuiString& key);
    void ShowProgress(bool show);
    void ShowDone(bool show);
    // Shows the state's look; the current state again changes nothing. A state outside the table is refused.
    void SetState(int state);
    int GetState() const { return m_state; }
    // Shows `percent` followed by "%".
    void SetProgress(int percent);
    int GetProgress() const { return m_progress; }
    bool IsChecked();
    // Ticks or unticks the check; from code this tells no one, only a user's click notifies.
    void SetChecked(bool checked);
    void EnableCheck(bool enable);
    void SetCheckTextColor(DWORD color);
    void SetCheckDisabledTextColor(DWORD color);
    void SetCheckSelectedTextColor(DWORD color);

private:
    DuiLib::CControlUI* Find(DuiLib::CControlUI*& cache, const wchar_t* name);
    DuiLib::COptionUI* Check();

    DuiLib::CControlUI* m_check = nullptr;
    DuiLib::CControlUI* m_newVersion = nullptr;
    DuiLib::CControlUI* m_oldVersion = nullptr;
    DuiLib::CControlUI* m_statusText = nullptr;
    DuiLib::CControlUI* m_done = nullptr;
    DuiLib::CControlUI* m_progressMark = nullptr;
    DuiLib::CControlUI* m_progressValue = nullptr;
    int m_state = -1;  // no state shown yet: the first SetState always shows
    int m_progress = 0;
};
