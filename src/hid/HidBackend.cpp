#include "hid/HidBackend.h"

#include <atomic>

#include "hid/RealHidBackend.h"

namespace {

std::atomic<HidBackend*> g_installedBackend{nullptr};

}  // namespace

HidBackend& GetHidBackend() {
    HidBackend* installed = g_installedBackend.load(std::memory_order_acquire);
    if (installed != nullptr) return *installed;
    // Never destroyed: HID objects with static storage may still close their handles while the process exits.
    static RealHidBackend* const realBackend = new RealHidBackend;
    return *realBackend;
}

void SetHidBackend(HidBackend* backend) { g_installedBackend.store(backend, std::memory_order_release); }
