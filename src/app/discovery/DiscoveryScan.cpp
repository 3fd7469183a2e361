// The device scan (worker slot 0): every 100 ms it offers the present HID collections that match a free
// slot, claims a slot for each accepted one, tests the claimed slots for collections that went away, and
// hands each change to the UI thread with a synchronous message. It never touches a device object.
#include "app/discovery/DeviceDiscovery.h"
#include "app/window/MainWndMessages.h"
#include "app/window/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "hid/HidBackend.h"
#include "hid/HidDevice.h"
#include "hid/HidPath.h"

namespace {

bool IsSignalled(HANDLE event, DWORD waitMs = 0) {
    return ::WaitForSingleObject(event, waitMs) == WAIT_OBJECT_0;
}

DeviceSlot CandidateFromPath(const wchar_t* path) {
    DeviceSlot candidate;
    candidate.vendorId = ParseVidFromPath(path);
    candidate.productId = ParsePidFromPath(path);
    candidate.interfaceNumber = ParseInterfaceFromPath(path);
    candidate.collectionNumber = ParseCollectionFromPath(path);
    candidate.devicePath = path;
    return candidate;
}

// Opened with no access rights through the HID backend: a collection that still opens at all is present.
bool IsCollectionPresent(const DuiLib::CDuiString& path) {
    HidBackend& backend = GetHidBackend();
    const HANDLE handle = backend.OpenPath(path.GetData(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
    backend.CloseHandle(handle);
    return true;
}

}  // namespace

void CDeviceDiscovery::ScanThread(const WorkerThreadParam& param) {
    CHidDevice hid;  // this thread's alone
    bool firstPass = true;
    for (;;) {
        if (IsSignalled(param.stopEvent, 1)) {
            DebugOutput(L"抓取设备线程设定退出");
            return;
        }
        if (!AreAllSlotsTaken()) {
            ScanPresentCollections(hid, param);
            // Also after a pass whose enumeration failed: the window must not stay hidden for ever.
            if (firstPass) ::PostMessageW(param.owner, InstanceActivateMessage(), 0, 0);
            firstPass = false;
        }
        CheckClaimedSlots(param);
        IsSignalled(param.stopEvent, kScanPeriodMs);
    }
}

// A list that cannot be had skips this pass only: the next one tries again.
void CDeviceDiscovery::ScanPresentCollections(CHidDevice& hid, const WorkerThreadParam& param) {
    if (hid.BeginEnumeration()) {
        while (const wchar_t* path = hid.NextDevicePath()) {
            if (IsSignalled(param.stopEvent)) break;
            OfferCollection(hid, path, param);
        }
    } else {
        DebugOutput(L"device scan: the HID interface list cannot be had; the next pass tries again");
    }
    hid.EndEnumeration();
}

// The ids and usage come from the opened collection itself; the path only picks which ones to open. A
// collection that does not open now is offered again next pass.
void CDeviceDiscovery::OfferCollection(CHidDevice& hid, const wchar_t* path, const WorkerThreadParam& param) {
    DeviceSlot candidate = CandidateFromPath(path);
    if (!HasFreeSlotFor(candidate)) return;
    if (!hid.Open(path, 1, 0, 1, 0)) return;
    candidate.vendorId = hid.attributes.VendorID;
    candidate.productId = hid.attributes.ProductID;
    candidate.usagePage = hid.caps.UsagePage;
    candidate.usage = hid.caps.Usage;
    hid.Close();
    int slotIndex = -1;
    if (!ClaimSlot(candidate, slotIndex)) return;
    // A collection the window could not take is freed, so the next pass offers it again.
    if (!SendSlotMessage(param, WM_DEVICE_ARRIVED_MSG, slotIndex)) FreeSlot(slotIndex);
}

void CDeviceDiscovery::CheckClaimedSlots(const WorkerThreadParam& param) {
    const int count = GetSlotCount();
    for (int i = 0; i < count; ++i) {
        const DeviceSlot slot = GetSlot(i);
        if (!slot.connected || IsCollectionPresent(slot.devicePath)) continue;
        FreeSlot(i);
        SendSlotMessage(param, WM_DEVICE_REMOVED_MSG, i);
    }
}

// Once the stop is signalled nothing more is sent: the window is going away and waits for this thread.
bool CDeviceDiscovery::SendSlotMessage(const WorkerThreadParam& param, UINT message, int slotIndex) {
    if (IsSignalled(param.stopEvent)) return false;
    return SendOwnMessage(param.owner, message, static_cast<WPARAM>(slotIndex), 0) != 0;
}
