// Collecting and walking the present HID interface paths.
#include <algorithm>
#include <new>

#include "hid/HidBackend.h"
#include "hid/HidDevice.h"

namespace {

constexpr ULONG kInitialPathCapacity = 8;
// A set that keeps failing at every index would otherwise be walked for ever.
constexpr ULONG kMaxConsecutiveEnumErrors = 64;

}  // namespace

bool CHidDevice::BeginEnumeration() {
    pathCursor = 0;
    return CollectDevicePaths();
}

const wchar_t* CHidDevice::NextDevicePath() {
    if (!paths || pathCursor >= pathCount) return nullptr;
    return paths[pathCursor++].c_str();
}

void CHidDevice::EndEnumeration() {
    paths.reset();
    pathCount = 0;
    pathCursor = 0;
}

void CHidDevice::GrowPathList(ULONG& capacity) {
    const ULONG grown = capacity * 2;
    std::unique_ptr<std::wstring[]> larger(new std::wstring[grown]);
    std::move(paths.get(), paths.get() + pathCount, larger.get());
    paths = std::move(larger);
    capacity = grown;
}

// An index that fails for another reason than the end of the list (an interface going away between the
// calls) is skipped: failing the whole walk would stop device discovery.
bool CHidDevice::CollectDevicePaths() {
    EndEnumeration();
    HidBackend& backend = GetHidBackend();
    HidInterfaceList list = backend.BeginInterfaceList();
    if (list == nullptr) return false;
    try {
        ULONG capacity = kInitialPathCapacity;
        paths.reset(new std::wstring[capacity]);
        ULONG consecutiveErrors = 0;
        std::wstring path;
        for (DWORD index = 0;; ++index) {
            const HidEnumResult result = backend.InterfacePathAt(list, index, path);
            if (result == HidEnumResult::NoMoreItems) break;
            if (result == HidEnumResult::Error) {
                if (++consecutiveErrors >= kMaxConsecutiveEnumErrors) break;
                continue;
            }
            consecutiveErrors = 0;
            if (pathCount == capacity) GrowPathList(capacity);
            paths[pathCount++] = std::move(path);
        }
    } catch (const std::bad_alloc&) {
        EndEnumeration();
        backend.EndInterfaceList(list);
        return false;
    }
    backend.EndInterfaceList(list);
    return true;
}
