/*
 * Ties a device kind to its simulated device and to the window's object for it. Calls that need
 * the simulation pass through Simulated, which records a test failure when there is none and lets
 * the test go on.
 */
#include "e2e/KindDevice.h"

#include <gtest/gtest.h>

#include "app/window/MainWnd.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"

namespace e2e {

namespace {

const std::vector<CTavrinUSBDevice*>* ListOfKind(const CMainWnd& wnd, int kind) {
    // Kinds are first reduced to their wired kind; both headset kinds share one list.
    switch (WiredKindOf(kind)) {
        case KindKeyboard:
            return &wnd.GetKeyboards();
        case KindMouse:
            return &wnd.GetMice();
        case KindMousePad:
            return &wnd.GetMousePads();
        case KindHeadset:
        case KindUsbHeadset:
            return &wnd.GetHeadsets();
        default:
            return nullptr;
    }
}

// Stands in for the firmware of a kind the harness does not simulate, so a failing test goes on safely.
sim::SimFirmware& NoFirmware() {
    // One object serves all such calls, so whatever a test sets on it remains for later ones.
    static sim::SimFirmware none;
    return none;
}

}  // namespace

bool KindDevice::Simulated() const {
    if (m_sim) return true;
    ADD_FAILURE() << "no simulated device of kind " << m_kind;
    return false;
}

void KindDevice::Plug(sim::SimPort way, bool plugged) {
    if (Simulated()) m_sim->Plug(way, plugged);
}

size_t KindDevice::SendEvent(uint16_t code, sim::SimPort way) {
    return Simulated() ? m_sim->SendEvent(way, code) : 0;
}

sim::SimFirmware& KindDevice::Firmware() { return Simulated() ? m_sim->device.firmware : NoFirmware(); }

CTavrinUSBDevice* KindDevice::BaseObject() const {
    // Looked up on each call and independent of the simulation; an empty list gives null.
    const std::vector<CTavrinUSBDevice*>* list = ListOfKind(m_wnd, m_kind);
    return list && !list->empty() ? list->front() : nullptr;
}

}  // namespace e2e
