#pragma once
// CDeviceDiscovery: the device half of the main window. It owns the slot vector (one live slot per
// supported HID collection), one device list per kind row, the body of the scan thread, attach and detach,
// the wired/receiver switch and the report collections with their listeners; DeviceKindTable drives every
// step that differs by kind. The window builds the pages and adds their devices here, runs the scan body on
// its worker slot 0 and forwards the scan's messages; discovery shows and hides list entries through it.
//
// Threads: everything here runs on the UI thread except ScanThread. The scan claims and frees slots
// itself, under the slot lock, and hands every change to the UI thread with a synchronous message; attach
// and detach run inside that message while the scan waits. The lock is never held across a message.
#include <windows.h>

#include <vector>

#include "app/discovery/DeviceKindTable.h"
#include "app/discovery/DeviceSlots.h"
#include "base/AfxSync.h"

class CMainWnd;
class CTavrinUSBDevice;
class CHidDevice;

// What a worker thread gets: the window it serves and the stop event of its slot.
struct WorkerThreadParam {
    HWND owner = nullptr;
    HANDLE stopEvent = nullptr;
};

class CDeviceDiscovery {
public:
    static constexpr DWORD kScanPeriodMs = 100;

    explicit CDeviceDiscovery(CMainWnd& window);
    CDeviceDiscovery(const CDeviceDiscovery&) = delete;
    CDeviceDiscovery& operator=(const CDeviceDiscovery&) = delete;

    // The slot vector, made once; false when it was made already.
    bool MakeSlots();

    // Slots. Each reads or writes the slot vector under the slot lock; any thread.
    bool AreAllSlotsTaken() const;
    bool HasFreeSlotFor(const DeviceSlot& candidate) const;
    bool ClaimSlot(DeviceSlot& candidate, int& slotIndex);
    bool IsPartnerConnected(int slotIndex) const;
    DeviceSlot GetSlot(int slotIndex) const;
    std::vector<DeviceSlot> GetSlots() const;
    int GetSlotCount() const;
    void FreeSlot(int slotIndex);

    // The device lists: the devices of a kind's row (any of its kinds), and every device, row by row.
    const std::vector<CTavrinUSBDevice*>& Devices(int kind) const;
    std::vector<CTavrinUSBDevice*> AllDevices() const;
    // A page's device joins its kind's list; false for a kind with no row.
    bool AddDevice(int kind, CTavrinUSBDevice* device);

    // The scan thread's body (worker slot 0).
    void ScanThread(const WorkerThreadParam& param);

    // Arrival and removal, on the UI thread inside the scan's message. Arrival is true when the collection
    // was taken (or needs nothing); false when opening it failed, so the scan frees the slot and retries.
    bool OnDeviceArrived(int slotIndex);
    void OnDeviceRemoved(int slotIndex);
    bool Attach(int slotIndex);
    void Detach(int slotIndex);
    // Moves the device of slot s (or of its partner) to its other way. False when that way does not open:
    // the device then stays on the way it had, or is detached when that one does not open again either;
    // either way the way that failed is offered again by the next pass.
    bool SwitchWiredWireless(int slotIndex);
    bool AttachReportCollection(int slotIndex, int kind);
    void DetachReportCollection(int slotIndex, int kind);

private:
    void ScanPresentCollections(CHidDevice& hid, const WorkerThreadParam& param);
    void OfferCollection(CHidDevice& hid, const wchar_t* path, const WorkerThreadParam& param);
    void CheckClaimedSlots(const WorkerThreadParam& param);
    bool SendSlotMessage(const WorkerThreadParam& param, UINT message, int slotIndex);

    bool AttachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list);
    void DetachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list);
    bool AttachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list);
    void DetachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list);
    void OpenCommandPathListener(int slotIndex, CTavrinUSBDevice* device);
    void CloseAndHide(CTavrinUSBDevice* device);
    void ShowAttachedEntry(CTavrinUSBDevice* device, bool show);
    void ReadLinkAfterSwitch(CTavrinUSBDevice* device);
    int KeySlotOf(int slotIndex) const;
    CTavrinUSBDevice* FindDeviceBySlot(const std::vector<CTavrinUSBDevice*>& list, int slotIndex) const;
    CTavrinUSBDevice* FindDeviceOfWays(int slotIndex) const;
    std::vector<CTavrinUSBDevice*>* DeviceListOfKind(int kind);
    bool SlotIdsMatch(const DeviceSlot& slot, const CTavrinUSBDevice* device) const;

    CMainWnd& m_window;
    mutable CCriticalSection m_slotLock;  // guards m_slots
    SlotVector m_slots;
    // One list per DeviceKindTable row, in its order.
    std::vector<std::vector<CTavrinUSBDevice*>> m_devices;
};
