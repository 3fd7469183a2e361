/*
 * Writes light settings into the simulated devices' profile records, and later triggers the main
 * window's light sync from inside its own thread. For the sync, a helper thread keeps posting a
 * registered message to the UI thread, where a message hook picks it up and calls TrySync. An
 * attempt that comes too early changes nothing but is repeated by the next message, until g_synced
 * is set or the tries run out. The window and its devices are touched on the UI thread only.
 */
#include "programs/sim_program/SimProgramLight.h"

#include <windows.h>

#include <atomic>
#include <vector>

#include "app/window/MainWnd.h"
#include "devices/TavrinRecordLightDevice.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/keyboard/KeyboardLightTables.h"
#include "devices/light/RecordLightBytes.h"
#include "devices/mouse/MouseLightTables.h"

namespace {

constexpr int kMostProfiles = 5;
constexpr uint8_t kAnimatedSpeed = 2;
constexpr uint8_t kBreathingSpeed = 4;
constexpr DWORD kSyncRetryMs = 500;
// With kSyncRetryMs this makes 240 x 500 ms, so the asking ends after about two minutes.
constexpr int kSyncTries = 240;
constexpr wchar_t kMainWindowClass[] = L"MainWnd";
constexpr wchar_t kSyncMessageName[] = L"RX7KA simulated program: same light for all";

void PutLight(sim::SimDevice& device, uint8_t mode, uint8_t speedIndex) {
    for (int profile = 0; profile < kMostProfiles; ++profile) {
        std::vector<uint8_t> record = device.Record(profile);
        // A record too short to hold the light bytes is left as it is.
        if (record.size() < kRecordLightEnd) continue;
        record[RecordLightMode] = mode;
        record[RecordBrightness] = kRecordMaxLevel;
        // The speed is stored inverted: index 2 becomes kRecordMaxLevel - 2, so a higher index
        // gives a smaller byte.
        record[RecordSpeed] = static_cast<uint8_t>(kRecordMaxLevel - speedIndex);
        device.SetRecord(profile, record);
    }
}

// Atomic because the UI thread sets it while the asking thread reads it. The plain globals below
// are written before the hook and that thread exist.
std::atomic<bool> g_synced{false};
size_t g_devices = 0;
UINT g_syncMessage = 0;
DWORD g_uiThread = 0;

BOOL CALLBACK TakeMainWindow(HWND hwnd, LPARAM found) {
    wchar_t name[32] = {};
    if (!::GetClassNameW(hwnd, name, 32) || wcscmp(name, kMainWindowClass) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    // Ends the enumeration at the first match; TRUE above moves on to the next window.
    return FALSE;
}

// Searches the calling thread's windows, so it must run on the UI thread. The window's user data
// is read as its DuiLib object, and null means there is no main window to use yet.
CMainWnd* MainWindow() {
    HWND hwnd = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), TakeMainWindow, reinterpret_cast<LPARAM>(&hwnd));
    if (!hwnd) return nullptr;
    auto* window = reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return window ? dynamic_cast<CMainWnd*>(window) : nullptr;
}

std::vector<CTavrinUSBDevice*> OpenDevices(CMainWnd& window) {
    std::vector<CTavrinUSBDevice*> open;
    for (const auto* list :
         {&window.GetMice(), &window.GetKeyboards(), &window.GetMousePads(), &window.GetHeadsets()})
        for (CTavrinUSBDevice* device : *list)
            if (device && device->GetCommandChannel().IsOpen()) open.push_back(device);
    return open;
}

// On the UI thread.
void TrySync() {
    CMainWnd* window = MainWindow();
    if (!window || !window->GetCurrentDevice()) return;
    const std::vector<CTavrinUSBDevice*> open = OpenDevices(*window);
    // Syncing now would miss the devices whose channel is not open yet, so this waits for the next
    // message.
    if (open.size() < g_devices) return;
    window->OnLightSyncAll();
    for (CTavrinUSBDevice* device : open)
        if (device->GetCommandChannel().lightSync.load() == 0) return;
    g_synced = true;
}

LRESULT CALLBACK SeeMessage(int code, WPARAM removed, LPARAM param) {
    const MSG* msg = reinterpret_cast<const MSG*>(param);
    // A message posted to a thread has no window, so no window procedure would receive it; the
    // hook sees it in whichever loop fetches it. Requiring PM_REMOVE skips a mere peek, which
    // would handle the same message twice.
    if (code == HC_ACTION && removed == PM_REMOVE && msg && !msg->hwnd && msg->message == g_syncMessage &&
        !g_synced.load())
        TrySync();
    return ::CallNextHookEx(nullptr, code, removed, param);
}

DWORD WINAPI AskForSync(void*) {
    for (int i = 0; i < kSyncTries && !g_synced.load(); ++i) {
        ::Sleep(kSyncRetryMs);
        ::PostThreadMessageW(g_uiThread, g_syncMessage, 0, 0);
    }
    return 0;
}

}  // namespace

void PutAllLight(SimAllLight light, sim::SimDevice& mouse, sim::SimDevice& keyboard, sim::SimDevice& pad,
                 sim::SimDevice& headset) {
    // AsRecorded matches neither branch and leaves the records alone.
    if (light == SimAllLight::Animated) {
        PutLight(mouse, MsModeColorCycle, kAnimatedSpeed);
        PutLight(keyboard, KbModeColumnWave, kAnimatedSpeed);
        PutLight(pad, RecordModeZoneWave, kAnimatedSpeed);
        PutLight(headset, RecordModeZoneWave, kAnimatedSpeed);
    }
    if (light == SimAllLight::Breathing) {
        PutLight(mouse, MsModeBreathing, kBreathingSpeed);
        PutLight(keyboard, KbModeBreathing, kBreathingSpeed);
        PutLight(pad, RecordModeBreathing, kBreathingSpeed);
        PutLight(headset, RecordModeBreathing, kBreathingSpeed);
    }
}

void SyncLightsOnceConnected(size_t devices) {
    g_devices = devices;
    g_uiThread = ::GetCurrentThreadId();
    g_syncMessage = ::RegisterWindowMessageW(kSyncMessageName);
    // The hook must be in place before the first message is posted. It covers this thread only and
    // stays for the thread's life.
    if (!g_syncMessage || !::SetWindowsHookExW(WH_GETMESSAGE, SeeMessage, nullptr, g_uiThread)) return;
    HANDLE asker = ::CreateThread(nullptr, 0, AskForSync, nullptr, 0, nullptr);
    // Closing the handle doesn't end the thread; AskForSync finishes by itself.
    if (asker) ::CloseHandle(asker);
}
