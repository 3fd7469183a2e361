// The main window's slot vector: the slot functions under the slot lock, so the scan thread's claims and
// frees never meet a reader on the UI thread half-way.
#include "app/window/MainWnd.h"

// CSingleLock takes the lock in its constructor and releases it on return. The leading :: picks
// the free function; the bare name would mean this member.
bool CMainWnd::AreAllSlotsTaken() const {
    CSingleLock hold(&m_slotLock, true);
    return ::AreAllSlotsTaken(m_slots);
}

// The answer holds only while the lock does: another thread may claim the slot right after, so the
// result of ClaimSlot is what counts.
bool CMainWnd::HasFreeSlotFor(const DeviceSlot& candidate) const {
    CSingleLock hold(&m_slotLock, true);
    return ::HasFreeSlotFor(m_slots, candidate);
}

bool CMainWnd::ClaimSlot(DeviceSlot& candidate, int& slotIndex) {
    CSingleLock hold(&m_slotLock, true);
    return ::ClaimSlot(m_slots, candidate, slotIndex);
}

bool CMainWnd::IsPartnerConnected(int slotIndex) const {
    CSingleLock hold(&m_slotLock, true);
    return ::IsPartnerConnected(m_slots, slotIndex);
}

// No lock here: this lookup and the next do not touch m_slots.
int CMainWnd::FindDeviceCategory(int vendorId, int productId, int kind, int subType) const {
    return ::FindDeviceCategory(vendorId, productId, kind, subType);
}

int CMainWnd::FindDeviceSlotRow(int vendorId, int productId, int kind, int role) const {
    return ::FindDeviceSlotRow(vendorId, productId, kind, role);
}

// Returns a copy, so it stays readable after the lock is released but does not follow later
// changes. A bad index gives a default slot.
DeviceSlot CMainWnd::GetSlot(int slotIndex) const {
    CSingleLock hold(&m_slotLock, true);
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= m_slots.size()) return DeviceSlot();
    return m_slots[static_cast<size_t>(slotIndex)];
}

std::vector<DeviceSlot> CMainWnd::GetSlots() const {
    CSingleLock hold(&m_slotLock, true);
    return m_slots;
}

int CMainWnd::GetSlotCount() const {
    CSingleLock hold(&m_slotLock, true);
    return static_cast<int>(m_slots.size());
}

// The element stays in the vector, so the other slots' indexes, partnerSlot among them, remain
// valid.
void CMainWnd::FreeSlot(int slotIndex) {
    CSingleLock hold(&m_slotLock, true);
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= m_slots.size()) return;
    DeviceSlot& slot = m_slots[static_cast<size_t>(slotIndex)];
    slot.connected = 0;
    slot.devicePath.Empty();
}
