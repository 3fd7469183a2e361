// The simulated HID class: its collections, their paths and the enumeration of them.
#include "sim/SimHidBackend.h"

#include <atomic>
#include <cwchar>

namespace sim {

namespace {

// Atomic, so backends created on different threads still get different serials.
std::atomic<unsigned> g_nextBackendSerial{1};

// Interface numbers below 0 and collection numbers below 1 leave out their part. 0x0C76/0x1630 on
// interface 3 with collection 0 gives vid_0c76&pid_1630&mi_03 and no &col.
std::wstring BuildDevicePath(const SimCollectionDesc& desc, unsigned backendSerial,
                             unsigned collectionSerial) {
    wchar_t text[200];
    int used = swprintf(text, 200, L"\\\\?\\hid#vid_%04x&pid_%04x", desc.vid, desc.pid);
    if (desc.interfaceNumber >= 0)
        used += swprintf(text + used, 200 - used, L"&mi_%02x", desc.interfaceNumber);
    if (desc.collectionNumber > 0)
        used += swprintf(text + used, 200 - used, L"&col%02x", desc.collectionNumber);
    // The two serials keep the paths of devices with equal ids apart, which FindByPath relies on.
    swprintf(text + used, 200 - used, L"#7&%08x&0&%04x#{4d1e55b2-f16f-11cf-88cb-001111000030}", backendSerial,
             collectionSerial);
    return text;
}

// Unique per process and per backend, so tests and backends never meet on one pipe.
std::wstring BuildPipeName(unsigned backendSerial, unsigned collectionSerial) {
    wchar_t text[100];
    swprintf(text, 100, L"\\\\.\\pipe\\rx7ka-simhid-%lu-%u-%u", GetCurrentProcessId(), backendSerial,
             collectionSerial);
    return text;
}

}  // namespace

SimHidBackend::SimHidBackend()
    : m_serial(g_nextBackendSerial++), m_server(std::make_unique<SimPipeServer>()) {}

// Order matters: collections are shared and may outlive the backend, but hold a raw pointer to the
// server, so they are detached before it goes. Walks that were not ended are freed here.
SimHidBackend::~SimHidBackend() {
    for (auto& collection : m_collections) collection->Detach();
    m_server.reset();
    for (Walk* walk : m_walks) delete walk;
    for (Preparsed* preparsed : m_preparsed) delete preparsed;
}

std::shared_ptr<SimCollection> SimHidBackend::AddCollection(const SimCollectionDesc& desc) {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Counted under the lock, so two callers cannot get the same serial. The pipe name uses it
    // even when the description brings its own path.
    const unsigned collectionSerial = static_cast<unsigned>(m_collections.size()) + 1;
    std::wstring path = desc.path.empty() ? BuildDevicePath(desc, m_serial, collectionSerial) : desc.path;
    auto collection = std::make_shared<SimCollection>(
        desc, std::move(path), BuildPipeName(m_serial, collectionSerial), m_server.get());
    m_collections.push_back(collection);
    return collection;
}

std::vector<std::shared_ptr<SimCollection>> SimHidBackend::Collections() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_collections;
}

void SimHidBackend::FailEnumerationAt(DWORD index, SimFault mode) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_enumFaults[index] = mode;
}

void SimHidBackend::ClearEnumerationFaults() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_enumFaults.clear();
    m_failList = false;
    m_failEnd = false;
}

// The caller must hold m_mutex; it is not recursive, so it cannot be taken again here. A Once
// fault is erased on its first hit, any other mode stays until cleared.
bool SimHidBackend::TakeEnumerationFault(DWORD index) {
    auto it = m_enumFaults.find(index);
    if (it == m_enumFaults.end()) return false;
    if (it->second == SimFault::Once) m_enumFaults.erase(it);
    return true;
}

// The walk sees the collections present when it began; a failing index hides the one at that index.
HidInterfaceList SimHidBackend::BeginInterfaceList() {
    if (m_failList) return nullptr;
    std::lock_guard<std::mutex> guard(m_mutex);
    auto* walk = new Walk;
    for (const auto& collection : m_collections) {
        if (collection->IsPresent()) walk->paths.push_back(collection->Path());
    }
    // Registered so that the other calls can recognise the handle and the destructor can free it.
    m_walks.insert(walk);
    return walk;
}

HidEnumResult SimHidBackend::InterfacePathAt(HidInterfaceList list, DWORD index, std::wstring& path) {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto* walk = static_cast<Walk*>(list);
    // Membership is checked before the handle is dereferenced, so an ended or foreign handle
    // yields Error.
    if (m_walks.count(walk) == 0) return HidEnumResult::Error;
    // Looked up before the range check, so an index past the end can fail too. A failing index
    // does not shift the others: with index 1 failing, index 2 still gives the third path.
    if (TakeEnumerationFault(index)) return HidEnumResult::Error;
    if (index >= walk->paths.size()) return m_failEnd ? HidEnumResult::Error : HidEnumResult::NoMoreItems;
    path = walk->paths[index];
    return HidEnumResult::Ok;
}

void SimHidBackend::EndInterfaceList(HidInterfaceList list) {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto* walk = static_cast<Walk*>(list);
    // Ending a walk twice does nothing, since only the call that removes it from the set deletes
    // it.
    if (m_walks.erase(walk) != 0) delete walk;
}

// Case is ignored, as Windows does with device paths. Unplugged collections are found as well;
// presence is not looked at here.
std::shared_ptr<SimCollection> SimHidBackend::FindByPath(const wchar_t* path) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (const auto& collection : m_collections) {
        if (_wcsicmp(collection->Path().c_str(), path) == 0) return collection;
    }
    return nullptr;
}

}  // namespace sim
