#pragma once
// CSetWnd: the modal settings window. It lets the user pick the interface language and shows, for every
// entry of the version list, whether the update service offers a newer version; every opening runs one
// check on a worker thread whose results the window applies on its own thread.
#include <windows.h>

#include <vector>

#include "app/discovery/DeviceTables.h"
#include "app/settings/UpdateCheck.h"
#include "app/update/UpdateInfo.h"
#include "app/window/CaptionButtons.h"
#include "ui/UIControlsEx.h"
#include "ui/WinImplBase.h"

class CUpdateInfoListItemUI;

class CSetWnd : public DuiLib::WindowImplBase {
public:
    CSetWnd();

    // Set-up around Create, in this order: SetDpi, GetWindowSize, SetOwner, SetVersionList.
    // 48, 72, 96, 120, 144, 168 and 192 are taken; anything else is logged and taken as 96.
    void SetDpi(int dpi);
    int GetDpi() const { return m_dpi; }
    SIZE GetWindowSize() const;
    void SetOwner(HWND owner, int languageIndex);
    void SetVersionList(const std::vector<ProductInfo>& list) { m_versionList = list; }

    void InitWindow() override;

    // What the window shows, for the tests.
    int GetUpdateStatus() const { return m_updateStatus; }
    const std::vector<UpdateInfo>& GetUpdateInfos() const { return m_updateInfos; }
    int GetRowCount() const { return m_rowCount; }
    CUpdateInfoListItemUI* GetRow(int index) const;

protected:
    LPCTSTR GetWndClassName() const override;
    DuiLib::CDuiString GetSkinLayoutName() override;
    void OnFinalMessage(HWND hWnd) override;
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    // Notifications.
    void OnWindowInit(DuiLib::TNotifyUI& msg);
    void OnClick(DuiLib::TNotifyUI& msg);
    void OnSelectChanged(DuiLib::TNotifyUI& msg);
    void OnItemSelect(DuiLib::TNotifyUI& msg);

    // Start-up of each opening.
    void FillLanguageCombo();
    void ReadLastCheckDate();
    void StartUpdateCheck();
    void StopUpdateThread();

    // The check's hand-overs, applied on this thread.
    void ApplyCheckSteps(WPARAM id);
    bool AddUpdateRow(UpdateInfo info);
    bool UpdateRow(UpdateInfo info, int index);
    void FinishCheck(int unreachable, int entries);
    void ShowRowInfo(CUpdateInfoListItemUI& row, const UpdateInfo& info,
                     const DuiLib::CDuiString& newVersion);

    // The user's steps.
    void ConfirmUpdate();
    void ShowUpdateButton(bool show);
    bool AnyRowTicked() const;
    // WM_CLOSE is refused while a row is waiting, downloading or updating.
    bool RowsAllowClose() const;
    void SizeToDesign();

    // The status line.
    void SetUpdateStatus(int status);
    void ShowUpToDateText();
    DuiLib::CDuiString Translate(const wchar_t* key);
    void OnLanguageChanged();
    void OnUpdateProgress(WPARAM wParam, LPARAM lParam);

    UpdateCheckThread m_check;
    std::vector<ProductInfo> m_versionList;
    std::vector<UpdateInfo> m_updateInfos;
    DuiLib::CListUI* m_updateList = nullptr;
    CUpdateInfoListItemUI* m_activeRow = nullptr;  // nothing designates one yet: progress reports stay inert
    int m_rowCount = 0;
    CaptionButtons m_caption;
    DuiLib::CControlUI* m_laterBtn = nullptr;
    DuiLib::CComboUI* m_languageCombo = nullptr;
    HWND m_owner = nullptr;
    int m_languageIndex = -1;
    int m_dpi = 96;
    DuiLib::CDuiString m_lastCheckDate;
    int m_updateStatus = 0;
    bool m_forceClose = false;
};

// Opens the settings window owned by `owner` unless `handle` names one already open, as the main window
// asks: centred, or beside the owner's right edge. Returns when it is closed.
struct SettingsWindowRequest {
    HWND owner = nullptr;
    int ownerDpi = 96;
    int languageIndex = -1;
    bool centred = false;
    std::vector<ProductInfo> versions;  // only the entries with a version
};
void ShowSettingsWindow(const SettingsWindowRequest& request, HWND& handle);
