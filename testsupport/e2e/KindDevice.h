#pragma once
// One device kind as an end-to-end test handles it: the simulated device of that kind (plugged by a way,
// sending event codes, its firmware's records and faults) and the window's device object of the kind.
//
//   app.Device(KindMouse).Plug(sim::SimPort::Receiver);
//   app.Device(KindMouse).SendEvent(0x1123);
//   CTavrinMouseDevice* mouse = app.Device(KindMouse).Object<CTavrinMouseDevice>();
#include <cstdint>

#include "sim/SimDevice.h"

class CMainWnd;
class CTavrinUSBDevice;

namespace e2e {

class KindDevice {
public:
    KindDevice(int kind, sim::SimDevice* simulated, const CMainWnd& wnd)
        : m_kind(kind), m_sim(simulated), m_wnd(wnd) {}

    int Kind() const { return m_kind; }
    // False (and a test failure) when the harness simulates no device of this kind.
    bool Simulated() const;

    // Both collections of the way appear or vanish; unplugging ends a listener's waiting read.
    void Plug(sim::SimPort way, bool plugged = true);
    void Unplug(sim::SimPort way) { Plug(way, false); }
    // One event code on the way's consumer collection (0: an empty report); the reports sent.
    size_t SendEvent(uint16_t code, sim::SimPort way = sim::SimPort::Wired);
    // The firmware's records, faults and memories (see testsupport/sim/README.md).
    sim::SimFirmware& Firmware();
    // The simulated device itself (its collections), or null.
    sim::SimDevice* Sim() const { return m_sim; }

    // The window's device object of the kind (the first of its list), or null; T is the kind's class.
    template <class T>
    T* Object() const {
        return dynamic_cast<T*>(BaseObject());
    }
    CTavrinUSBDevice* BaseObject() const;

private:
    int m_kind;
    sim::SimDevice* m_sim;
    const CMainWnd& m_wnd;
};

}  // namespace e2e
