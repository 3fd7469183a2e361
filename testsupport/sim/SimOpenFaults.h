#pragma once
// A simulated HID class whose opens for writing can be made to fail for one collection while it still opens
// read-only: a scanner sees the collection and reads its attributes, and the device's own open then fails.
//
//   sim::SimOpenFaultBackend hid;
//   sim::ScopedHidBackend use(hid);
//   hid.FailWriteOpens(collection->Path(), 1);   // the next open of it with write access fails
//
// It can also hold every read-only open (a scanner's) until released, for a scanner that must be stopped
// while it is stuck. A held thread waits on an event alone, so ending it by force leaves no lock held.
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "sim/SimHidBackend.h"

namespace sim {

class SimOpenFaultBackend : public SimHidBackend {
public:
    SimOpenFaultBackend();
    ~SimOpenFaultBackend() override;  // releases held opens first

    // The next `count` opens of `path` that ask for write access fail with ERROR_ACCESS_DENIED;
    // SimCollection::kAlways for every one, 0 for none again.
    void FailWriteOpens(const std::wstring& path, int count);
    // How many opens this backend has failed so far.
    int FailedWriteOpens() const;

    // While on, every open without write access waits until it is switched off again.
    void HoldReadOnlyOpens(bool hold);
    int HeldOpens() const { return m_held.load(); }  // opens that have begun waiting so far

    HANDLE OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) override;

private:
    bool TakeFault(const wchar_t* path, DWORD access);
    void WaitIfHeld(DWORD access);

    HANDLE m_released;  // manual reset: set while opens are not held
    std::atomic<bool> m_holding{false};
    std::atomic<int> m_held{0};

    mutable std::mutex m_lock;
    std::map<std::wstring, int> m_faults;
    int m_failed = 0;
};

}  // namespace sim
