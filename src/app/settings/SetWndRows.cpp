// The update list: the rows the check hands over, applied on the window's thread.
#include "app/settings/SetWnd.h"
#include "app/settings/SetWndNames.h"
#include "app/settings/UpdateTimeFile.h"
#include "base/DebugOutput.h"
#include "controls/UpdateInfoListItemUI.h"

using namespace DuiLib;

namespace {

// <temp>\UpdateData\, created when missing; where an outside updater would put a row's download.
CDuiString UpdateDataFolder() {
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW gives 0 on failure and the size it needs when the buffer is too short. Both end
    // in an empty string, which SetLocalFile takes as "no folder".
    if (length == 0 || length > MAX_PATH) return CDuiString();
    // The temporary path already ends in a backslash, so the folder name is simply appended.
    // Creating a folder that exists fails harmlessly, which is why the result isn't looked at.
    CDuiString folder = CDuiString(temp) + SetWndNames::UpdateDataFolder;
    ::CreateDirectoryW(folder, nullptr);
    return folder + L"\\";
}

// Builds the path from the name in info, so the name must be final: "AP" gives
// <temp>\UpdateData\AP.exe. Without a folder the path is left empty.
void SetLocalFile(UpdateInfo& info) {
    const CDuiString folder = UpdateDataFolder();
    info.localFile = folder.IsEmpty() ? CDuiString() : folder + info.name + L".exe";
}

}  // namespace

// One message may find several steps, and the messages after it then find none. Steps are applied
// in the order handed over, rows first, then their answers, then the finish. An id from an earlier
// check yields nothing.
void CSetWnd::ApplyCheckSteps(WPARAM id) {
    for (UpdateCheckStep& step : m_check.Take(id)) {
        switch (step.kind) {
            case UpdateCheckStep::AddRow:
                if (!AddUpdateRow(std::move(step.info))) DebugOutput(L"update row not built");
                break;
            case UpdateCheckStep::UpdateRow:
                UpdateRow(std::move(step.info), step.index);
                break;
            case UpdateCheckStep::Finish:
                FinishCheck(step.unreachable, step.entries);
                break;
        }
    }
}

// Fills a row for both AddUpdateRow and UpdateRow. The new version comes separately because
// UpdateRow blanks it for an entry that is up to date. The check box stays disabled until
// FinishCheck decides on it.
void CSetWnd::ShowRowInfo(CUpdateInfoListItemUI& row, const UpdateInfo& info, const CDuiString& newVersion) {
    row.SetFixedHeight(UpdateRowNames::Height);
    row.SetItemName(info.name);
    row.SetOldVersion(info.currentVersionText);
    row.SetNewVersion(newVersion);
    row.SetState(info.status);
    row.SetUserData(info.downloadPath);
    row.EnableCheck(false);
}

bool CSetWnd::AddUpdateRow(UpdateInfo info) {
    if (!m_updateList) return false;
    CDialogBuilder builder;
    CControlUI* built = builder.Create(UpdateRowNames::Layout, nullptr, this, &m_pm);
    auto* row = dynamic_cast<CUpdateInfoListItemUI*>(built);
    if (!row) {
        // The builder's result belongs to this method until the list takes it, so a control of the
        // wrong type is deleted here; deleting null does nothing.
        delete built;
        return false;
    }
    ShowRowInfo(*row, info, info.serverVersionText);
    if (!m_updateList->Add(row)) {
        delete row;
        return false;
    }
    SetLocalFile(info);
    // info is moved from here, so the row and the local path must be filled before.
    m_updateInfos.push_back(std::move(info));
    m_rowCount = m_updateList->GetCount();
    return true;
}

// The index is the entry's place in the version list; it finds the right row because the check
// adds the rows in that same order.
bool CSetWnd::UpdateRow(UpdateInfo info, int index) {
    if (!m_updateList || index < 0 || index >= m_updateList->GetCount()) return false;
    CUpdateInfoListItemUI* row = GetRow(index);
    if (!row) return false;
    ShowRowInfo(*row, info, info.status == kUpdateUpToDate ? CDuiString() : info.serverVersionText);
    SetLocalFile(info);
    if (index < static_cast<int>(m_updateInfos.size())) m_updateInfos[index] = std::move(info);
    m_rowCount = m_updateList->GetCount();
    // The date of this check is stored; the window keeps showing the one it found at opening.
    WriteCheckDate(UpdateTimeFilePath(), TodayCheckDate());
    return true;
}

// Ticks each row that still has something to update, then picks the status. One ticked row is
// enough for "updates available", even if other entries got no answer. With none ticked, 3
// unreachable of 3 entries means "no server", while 1 of 3 means "up to date". An empty list
// compares 0 with 0 and gives "no server".
void CSetWnd::FinishCheck(int unreachable, int entries) {
    bool ticked = false;
    for (int i = 0; i < m_rowCount; ++i) {
        CUpdateInfoListItemUI* row = GetRow(i);
        if (!row) continue;
        if (row->GetState() == RowUpdateOk || row->GetState() == RowLessUpdate) {
            row->EnableCheck(false);
            continue;
        }
        row->EnableCheck(true);
        row->SetChecked(true);
        ticked = true;
    }
    if (ticked) ShowUpdateButton(true);
    if (ticked) {
        SetUpdateStatus(SetWndNames::StatusUpdatesAvailable);
    } else if (unreachable == entries) {
        SetUpdateStatus(SetWndNames::StatusNoServer);
    } else {
        SetUpdateStatus(SetWndNames::StatusUpToDate);
    }
}
