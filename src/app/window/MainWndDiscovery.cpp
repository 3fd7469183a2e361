// The discovery operations the window names: each is one call into its CDeviceDiscovery. The per-kind
// entry points all reach the same table-driven body; the slot's kind picks the row.
#include "app/window/MainWnd.h"
#include "app/discovery/DeviceSlots.h"

// Passes the window's slot queries, arrivals, removals, attaches and detaches straight to
// m_discovery, and two lookups to free functions that get no discovery state. No index is checked,
// no lock taken and no result altered here, so those rules are the callee's to keep.
bool CMainWnd::AreAllSlotsTaken() const { return m_discovery.AreAllSlotsTaken(); }
bool CMainWnd::HasFreeSlotFor(const DeviceSlot& candidate) const {
    return m_discovery.HasFreeSlotFor(candidate);
}
// Both arguments are non-const references handed on as they are, so whatever the discovery writes
// to them reaches the caller.
bool CMainWnd::ClaimSlot(DeviceSlot& candidate, int& slotIndex) {
    return m_discovery.ClaimSlot(candidate, slotIndex);
}
bool CMainWnd::IsPartnerConnected(int slotIndex) const { return m_discovery.IsPartnerConnected(slotIndex); }
// The leading :: is needed: without it the name finds this member first and the call recurses
// without end. The same holds for FindDeviceSlotRow.
int CMainWnd::FindDeviceCategory(int vendorId, int productId, int kind, int subType) const {
    return ::FindDeviceCategory(vendorId, productId, kind, subType);
}
int CMainWnd::FindDeviceSlotRow(int vendorId, int productId, int kind, int role) const {
    return ::FindDeviceSlotRow(vendorId, productId, kind, role);
}
DeviceSlot CMainWnd::GetSlot(int slotIndex) const { return m_discovery.GetSlot(slotIndex); }
std::vector<DeviceSlot> CMainWnd::GetSlots() const { return m_discovery.GetSlots(); }
int CMainWnd::GetSlotCount() const { return m_discovery.GetSlotCount(); }

bool CMainWnd::OnDeviceArrived(int slotIndex) { return m_discovery.OnDeviceArrived(slotIndex); }
void CMainWnd::OnDeviceRemoved(int slotIndex) { m_discovery.OnDeviceRemoved(slotIndex); }
// The kind in the name is not passed on or compared with the slot: AttachMouse(3) and
// AttachKeyboard(3) make the same call, Attach(3).
bool CMainWnd::AttachMouse(int slotIndex) { return m_discovery.Attach(slotIndex); }
bool CMainWnd::AttachKeyboard(int slotIndex) { return m_discovery.Attach(slotIndex); }
bool CMainWnd::AttachMousePad(int slotIndex) { return m_discovery.Attach(slotIndex); }
bool CMainWnd::AttachHeadset(int slotIndex) { return m_discovery.Attach(slotIndex); }
void CMainWnd::DetachMouse(int slotIndex) { m_discovery.Detach(slotIndex); }
void CMainWnd::DetachKeyboard(int slotIndex) { m_discovery.Detach(slotIndex); }
void CMainWnd::DetachMousePad(int slotIndex) { m_discovery.Detach(slotIndex); }
void CMainWnd::DetachHeadset(int slotIndex) { m_discovery.Detach(slotIndex); }
bool CMainWnd::SwitchWiredWireless(int slotIndex) { return m_discovery.SwitchWiredWireless(slotIndex); }
// Unlike Attach, this takes the kind from the caller as well as the slot index.
bool CMainWnd::AttachReportCollection(int slotIndex, int kind) {
    return m_discovery.AttachReportCollection(slotIndex, kind);
}
void CMainWnd::DetachReportCollection(int slotIndex, int kind) {
    m_discovery.DetachReportCollection(slotIndex, kind);
}
