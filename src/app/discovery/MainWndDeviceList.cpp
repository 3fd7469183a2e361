// The device list: one entry per category in "device_select_layout", visible while its device is
// connected. The visible selected entry is the current device every command works on.
//
// The entries are built one by one, so each keeps its selection option's group to itself: the list keeps
// the selection to one entry here.
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "base/DebugOutput.h"
#include "panels/LightControlUI.h"

using namespace DuiLib;

// Null when the layout is not found or is no container. The entry count is then zero and each
// entry lookup gives null, so the loops below simply do nothing.
CContainerUI* CMainWnd::DeviceListLayout() {
    CControlUI* list = m_pm.FindControl(MainWndNames::DeviceList);
    return list ? static_cast<CContainerUI*>(list->GetInterface(L"Container")) : nullptr;
}

// Takes a null name as well as an unknown one and gives null for both; callers then leave the page
// as it is.
CTabLayoutUI* CMainWnd::TabLayout(LPCTSTR name) {
    CControlUI* tab = name ? m_pm.FindControl(name) : nullptr;
    return tab ? static_cast<CTabLayoutUI*>(tab->GetInterface(L"TabLayout")) : nullptr;
}

int CMainWnd::GetDeviceEntryCount() {
    CContainerUI* list = DeviceListLayout();
    return list ? list->GetCount() : 0;
}

// An index outside the list gives null, and that includes the -1 of a failed search. Callers rely
// on this: they pass the result of EntryIndexOfDevice or EntryIndexOfTable straight in and test
// only the entry.
CDeviceOptionUI* CMainWnd::GetDeviceEntry(int index) {
    CContainerUI* list = DeviceListLayout();
    if (!list || index < 0 || index >= list->GetCount()) return nullptr;
    CControlUI* item = list->GetItemAt(index);
    return item ? static_cast<CDeviceOptionUI*>(item->GetInterface(DeviceOptionNames::Class)) : nullptr;
}

// A null device ends the loop before its first step and gives -1, so it never matches an entry
// that has no device.
int CMainWnd::EntryIndexOfDevice(const CTavrinUSBDevice* device) {
    for (int i = 0; device && i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (entry && entry->GetDevice() == device) return i;
    }
    return -1;
}

// The table index and the entry index are equal while every category has its page; matching on the device
// keeps them apart when one has none.
int CMainWnd::EntryIndexOfTable(int tableIndex) {
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (entry && entry->GetDevice() && entry->GetDevice()->GetTableIndex() == tableIndex) return i;
    }
    return -1;
}

// Both tests are needed: HideDeviceEntry does not itself deselect the entry it hides, so a hidden
// entry can still be marked as selected.
int CMainWnd::FirstSelectedVisibleEntry() {
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (entry && entry->IsEntryVisible() && entry->IsDeviceSelected()) return i;
    }
    return -1;
}

// With no visible selected entry this falls back to the last one: of four entries, index 3. A
// non-null result therefore does not prove that a device is connected.
CTavrinUSBDevice* CMainWnd::GetCurrentDevice() {
    const int count = GetDeviceEntryCount();
    if (count == 0) return nullptr;
    const int selected = FirstSelectedVisibleEntry();
    CDeviceOptionUI* entry = GetDeviceEntry(selected >= 0 ? selected : count - 1);
    return entry ? entry->GetDevice() : nullptr;
}

// Resets both outputs first, so with nothing visible they are -1 and 0. Callers that want to know
// whether a new entry is the first must ask before they show it.
bool CMainWnd::GetConnectedDevices(int& firstIndex, int& count) {
    firstIndex = -1;
    count = 0;
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || !entry->IsEntryVisible()) continue;
        if (firstIndex < 0) firstIndex = i;
        ++count;
    }
    return count > 0;
}

void CMainWnd::SelectOnlyEntry(int index) {
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        if (CDeviceOptionUI* entry = GetDeviceEntry(i)) entry->SelectDevice(i == index);
    }
}

// A negative index means the entry has no power page: the tab is hidden, and the next entry with a
// page in it makes it visible again.
void CMainWnd::ShowEntryPowerPanel(CDeviceOptionUI* entry) {
    CTabLayoutUI* tab = TabLayout(entry->GetPowerTabName());
    if (!tab) return;
    const int index = entry->GetPowerTabIndex();
    tab->SetVisible(index >= 0);
    if (index >= 0) tab->SelectItem(index);
}

// Every change of visibility or selection in the list goes through here, because the no-device
// notice, the multi-device mode and the sync marks are all worked out again from the entries
// afterwards.
void CMainWnd::ShowDeviceEntry(int index, bool visible, bool select) {
    if (CDeviceOptionUI* entry = GetDeviceEntry(index)) {
        entry->SetVisible(visible);
        if (select) {
            if (CTabLayoutUI* pages = TabLayout(entry->GetBoundLayoutName()))
                pages->SelectItem(entry->GetBoundPageIndex());
            ShowEntryPowerPanel(entry);
            // Must come before OnDeviceEntrySelected, which records the first selected entry it
            // meets. Moving from entry 0 to entry 2 without it, the scan would stop at 0 and
            // record the old device.
            SelectOnlyEntry(index);
            OnDeviceEntrySelected();
        }
    }
    // Counted after SetVisible, so the change just made is included. Hidden entries do not count,
    // even when their sync mark is set.
    int visibleCount = 0;
    int syncCount = 0;
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || !entry->IsEntryVisible()) continue;
        ++visibleCount;
        if (entry->IsSyncSelected()) ++syncCount;
    }
    ShowNoDeviceIfEmpty(visibleCount);
    SetMultiDeviceMode(visibleCount > 1);
    // Sync needs at least two visible partners. If two entries are synced and one is hidden, the
    // count drops to 1 and the mark is cleared on every entry, the hidden one too.
    if (syncCount >= 2) return;
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        if (CDeviceOptionUI* entry = GetDeviceEntry(i)) entry->SetSyncSelected(false);
    }
}

void CMainWnd::ShowNoDeviceIfEmpty(int visibleCount) {
    if (CControlUI* noDevice = m_pm.FindControl(MainWndNames::NoDevice))
        noDevice->SetVisible(visibleCount == 0);
    // With a device listed, the tabs stay on the pages its selection chose; only an empty list
    // sends both back to page 0.
    if (visibleCount > 0) return;
    if (CTabLayoutUI* powers = TabLayout(MainWndNames::PowerSwitch)) powers->SelectItem(0);
    if (CTabLayoutUI* pages = TabLayout(MainWndNames::PageSwitch)) pages->SelectItem(0);
}

// Hiding the current device hands the selection to another listed one; whatever the user was doing with
// it (a child window, a key capture, a recording) ends first.
void CMainWnd::HideDeviceEntry(int index) {
    CDeviceOptionUI* entry = GetDeviceEntry(index);
    if (!entry) return;
    // Read before the entry is hidden; afterwards IsEntryVisible would be false and the selection
    // would not be handed on.
    const bool wasCurrent = entry->IsEntryVisible() && entry->IsDeviceSelected();
    int other = -1;
    if (wasCurrent) {
        CloseChildWindows();
        EndEditInProgress();
        // Takes the lowest visible index, not the nearest: with 0, 1 and 3 visible, hiding 3
        // selects 0.
        for (int i = 0; i < GetDeviceEntryCount() && other < 0; ++i) {
            CDeviceOptionUI* candidate = GetDeviceEntry(i);
            if (i != index && candidate && candidate->IsEntryVisible()) other = i;
        }
    }
    ShowDeviceEntry(index, false, false);
    if (other >= 0) ShowDeviceEntry(other, true, true);
}

// Skips hidden entries and does not wrap round: from 2 with 1 hidden it goes to 0, and from the
// first visible entry it does nothing.
void CMainWnd::SelectPreviousDevice() {
    const int current = FirstSelectedVisibleEntry();
    for (int i = current - 1; current >= 0 && i >= 0; --i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || !entry->IsEntryVisible()) continue;
        ShowDeviceEntry(i, true, true);
        return;
    }
}

void CMainWnd::SelectNextDevice() {
    const int current = FirstSelectedVisibleEntry();
    // Without a current entry i would start at 0; the test on current keeps that from selecting
    // the first visible entry.
    for (int i = current + 1; current >= 0 && i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || !entry->IsEntryVisible()) continue;
        ShowDeviceEntry(i, true, true);
        return;
    }
}

// Looks at the selection alone, not at visibility, so SelectOnlyEntry must have run first. If
// nothing is selected, the three recorded values keep their previous contents.
void CMainWnd::OnDeviceEntrySelected() {
    for (int i = 0; i < GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = GetDeviceEntry(i);
        if (!entry || !entry->IsDeviceSelected()) continue;
        m_selectedEntry = i;
        m_selectedType = entry->GetDeviceType();
        m_selectedSubType = entry->GetSubType();
        ShowEntryPowerPanel(entry);
        return;
    }
}

// Leaving multi-device mode also turns light sync off on every device, listed or not; entering it
// leaves sync as it was.
void CMainWnd::SetMultiDeviceMode(bool multi) {
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) {
        if (CLightControlUI* light = device->GetLightPanel()) light->SetMultiDeviceFlag(multi ? 1 : 0);
        if (!multi) device->SetLightSync(0);
    }
}

// A table index without an entry is ignored. So is a present link for an entry already shown, so
// repeated reports do not disturb the user's selection.
void CMainWnd::OnDeviceLink(int tableIndex, int state) {
    const int index = EntryIndexOfTable(tableIndex);
    CDeviceOptionUI* entry = GetDeviceEntry(index);
    if (!entry) return;
    if (state == DeviceLinkLost) {
        HideDeviceEntry(index);
        DebugOutput(L"device link lost: entry hidden");
    } else if (state == DeviceLinkPresent && !entry->IsEntryVisible()) {
        int first = -1;
        int count = 0;
        // Asked before showing, or the entry would count itself. A device that comes back is
        // selected only when no other is visible.
        const bool anyVisible = GetConnectedDevices(first, count);
        ShowDeviceEntry(index, true, !anyVisible);
    }
}
