// The slot vector and the device lists: the slot functions under the slot lock, so the scan thread's
// claims and frees never meet a reader on the UI thread half-way.
#include "app/discovery/DeviceDiscovery.h"

// One device list is made for each kind row up front, while the slots stay empty until MakeSlots
// runs.
CDeviceDiscovery::CDeviceDiscovery(CMainWnd& window) : m_window(window), m_devices(DeviceKindTableCount) {}

// A second call changes nothing and returns false; a fresh copy of the table would drop the claims
// already held.
bool CDeviceDiscovery::MakeSlots() {
    CSingleLock hold(&m_slotLock, true);
    if (!m_slots.empty()) return false;
    m_slots = MakeSlotVector();
    return true;
}

bool CDeviceDiscovery::AreAllSlotsTaken() const {
    CSingleLock hold(&m_slotLock, true);
    // The :: is needed to reach the free function, since the member of the same name hides it.
    return ::AreAllSlotsTaken(m_slots);
}

bool CDeviceDiscovery::HasFreeSlotFor(const DeviceSlot& candidate) const {
    CSingleLock hold(&m_slotLock, true);
    return ::HasFreeSlotFor(m_slots, candidate);
}

bool CDeviceDiscovery::ClaimSlot(DeviceSlot& candidate, int& slotIndex) {
    CSingleLock hold(&m_slotLock, true);
    // The search and the marking happen under one hold of the lock, so no other claim can take the
    // slot in between.
    return ::ClaimSlot(m_slots, candidate, slotIndex);
}

bool CDeviceDiscovery::IsPartnerConnected(int slotIndex) const {
    CSingleLock hold(&m_slotLock, true);
    return ::IsPartnerConnected(m_slots, slotIndex);
}

// Returns a copy, so the caller can use it after the lock is released, though the slot may have
// changed since. An index out of range gives a default slot.
DeviceSlot CDeviceDiscovery::GetSlot(int slotIndex) const {
    CSingleLock hold(&m_slotLock, true);
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= m_slots.size()) return DeviceSlot();
    return m_slots[static_cast<size_t>(slotIndex)];
}

std::vector<DeviceSlot> CDeviceDiscovery::GetSlots() const {
    CSingleLock hold(&m_slotLock, true);
    return m_slots;
}

int CDeviceDiscovery::GetSlotCount() const {
    CSingleLock hold(&m_slotLock, true);
    return static_cast<int>(m_slots.size());
}

// Only the claim is cleared. Kind, role and partner stay, and the removal handler relies on that
// because the scan frees the slot before it sends the message.
void CDeviceDiscovery::FreeSlot(int slotIndex) {
    CSingleLock hold(&m_slotLock, true);
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= m_slots.size()) return;
    DeviceSlot& slot = m_slots[static_cast<size_t>(slotIndex)];
    slot.connected = 0;
    slot.devicePath.Empty();
}

const std::vector<CTavrinUSBDevice*>& CDeviceDiscovery::Devices(int kind) const {
    // The return is a reference, so an unknown kind needs an empty list that outlives the call.
    static const std::vector<CTavrinUSBDevice*> none;
    const int row = DeviceKindRowIndex(kind);
    return row >= 0 ? m_devices[static_cast<size_t>(row)] : none;
}

std::vector<CTavrinUSBDevice*> CDeviceDiscovery::AllDevices() const {
    std::vector<CTavrinUSBDevice*> all;
    for (const std::vector<CTavrinUSBDevice*>& list : m_devices)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The pointer is stored without a check for duplicates, so a device added twice is listed twice.
bool CDeviceDiscovery::AddDevice(int kind, CTavrinUSBDevice* device) {
    const int row = DeviceKindRowIndex(kind);
    if (row < 0 || !device) return false;
    m_devices[static_cast<size_t>(row)].push_back(device);
    return true;
}

// Null for a kind without a row; otherwise the pointer leads to the list itself, not to a copy.
std::vector<CTavrinUSBDevice*>* CDeviceDiscovery::DeviceListOfKind(int kind) {
    const int row = DeviceKindRowIndex(kind);
    return row >= 0 ? &m_devices[static_cast<size_t>(row)] : nullptr;
}
