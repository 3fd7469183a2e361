#pragma once
// Device list entries built from the skin's entry layout into a list ("device_select_layout") of a paint
// manager without a window, so the tests fire the entries' timers themselves; devices that count what their
// entry runs; and an owner window that records what the entries send it and, like the main window, shows
// or hides the entry a link message names.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/OwnSendRecord.h"
#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "ui/UILib.h"

namespace entrytest {

constexpr wchar_t kListName[] = L"device_select_layout";
constexpr wchar_t kRepaintName[] = L"repaint_probe";

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

// What an entry asks of its device, counted.
struct Calls {
    int syncs = 0;
    int refreshes = 0;
    int spare1 = 0;
    int spare2 = 0;
};

class CountingDevice : public CTavrinUSBDevice {
public:
    explicit CountingDevice(int kind) { SetKindAndRole(kind, 0); }
    void SyncFromDevice() override { ++calls.syncs; }
    void RefreshPage() override { ++calls.refreshes; }
    void OnOptionTimer1003() override { ++calls.spare1; }
    void OnOptionTimer1004() override { ++calls.spare2; }
    Calls calls;
};

class CountingMouse : public CTavrinMouseDevice {
public:
    void SyncFromDevice() override {
        ++calls.syncs;
        CTavrinMouseDevice::SyncFromDevice();
    }
    void RefreshPage() override {
        ++calls.refreshes;
        CTavrinMouseDevice::RefreshPage();
    }
    // A windowless page is never on screen; tests say when it is.
    bool IsPreviewOnScreen() override { return onScreen; }
    Calls calls;
    bool onScreen = false;
};

// One message the owner window received.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool own;  // the program's own send: the pair could be taken from OwnSends()
    bool operator==(const Received& o) const {
        return message == o.message && wParam == o.wParam && lParam == o.lParam && own == o.own;
    }
};

inline void PrintTo(const Received& r, std::ostream* os) {
    *os << "{0x" << std::hex << r.message << std::dec << ", " << r.wParam << ", " << r.lParam
        << (r.own ? ", own}" : ", forged}");
}

// A message-only window on the test thread. A link message it can take from the record is acted on as the
// main window acts on it: state 0 hides the named entry, state 1 shows it.
class OwnerWindow {
public:
    OwnerWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &OwnerWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"RX7KADeviceEntryOwner";
        ::RegisterClassW(&wc);
        hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                                 nullptr);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~OwnerWindow() { ::DestroyWindow(hwnd); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    std::vector<Received> Of(UINT message) const {
        std::vector<Received> out;
        for (const Received& r : received) {
            if (r.message == message) out.push_back(r);
        }
        return out;
    }
    std::vector<Received> Links() const { return Of(WM_DEVICE_LINK_MSG); }
    void Clear() { received.clear(); }

    HWND hwnd = nullptr;
    std::vector<Received> received;
    std::function<void(WPARAM index, LPARAM state)> onLink;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<OwnerWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!self || message < WM_USER) return ::DefWindowProcW(hwnd, message, wParam, lParam);
        const bool own = OwnSends().Take(message, wParam);
        self->received.push_back(Received{message, wParam, lParam, own});
        if (own && message == WM_DEVICE_LINK_MSG && self->onLink) self->onLink(wParam, lParam);
        return 0;
    }
};

inline Received Link(WPARAM index, LPARAM state) { return Received{WM_DEVICE_LINK_MSG, index, state, true}; }

// The device list in a windowless paint manager, with a control beside it that an entry may repaint.
class EntryList : public testsupport::DetachedTree {
public:
    EntryList() {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterDeviceOptionControl();
        Build(
            L"<VerticalLayout><HorizontalLayout name=\"device_select_layout\" height=\"64\"/>"
            L"<Control name=\"repaint_probe\" height=\"100\"/></VerticalLayout>",
            800, 300);
        pm.AddNotifier(&notes);
    }
    ~EntryList() { DuiLib::CResourceManager::Release(); }

    DuiLib::CContainerUI* List() { return Find<DuiLib::CContainerUI>(kListName); }
    // An entry built from the skin's layout and appended to the list, hidden as the main window builds it.
    CDeviceOptionUI* AddEntry(CTavrinUSBDevice* device, int type = KindMouse, int subType = 0) {
        DuiLib::CDialogBuilder builder;
        DuiLib::CControlUI* built = builder.Create(DeviceOptionNames::LayoutFile, nullptr, nullptr, &pm);
        auto* entry =
            built ? static_cast<CDeviceOptionUI*>(built->GetInterface(DeviceOptionNames::Class)) : nullptr;
        if (!entry) {
            delete built;
            return nullptr;
        }
        List()->Add(entry);
        entry->SetDeviceType(type, subType);
        entry->SetVisible(false);
        if (device) {
            device->SetTableIndex(List()->GetItemIndex(entry));
            entry->SetDevice(device);
        }
        return entry;
    }
    CDeviceOptionUI* Entry(int index) {
        DuiLib::CControlUI* item = List()->GetItemAt(index);
        return item ? static_cast<CDeviceOptionUI*>(item->GetInterface(DeviceOptionNames::Class)) : nullptr;
    }
    // The main window's answer to a link message: state 0 hides the entry, state 1 shows a hidden one.
    void ActAsMainWindow(OwnerWindow& owner) {
        owner.onLink = [this](WPARAM index, LPARAM state) {
            CDeviceOptionUI* entry = Entry(static_cast<int>(index));
            if (!entry) return;
            if (state == DeviceLinkLost) entry->SetVisible(false);
            if (state == DeviceLinkPresent && !entry->IsEntryVisible()) entry->SetVisible(true);
        };
    }
    bool Armed(CDeviceOptionUI* entry, UINT timer) const { return pm.IsTimerArmed(entry, timer); }
    // Fires one armed timer of the entry; false when it was not armed.
    bool Fire(CDeviceOptionUI* entry, UINT timer) { return pm.FireTimer(entry, timer); }

    testsupport::NotifyRecorder notes;
};

}  // namespace entrytest
