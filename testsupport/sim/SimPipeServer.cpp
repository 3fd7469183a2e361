/*
 * Plays the device end of named pipes on one worker thread that waits on a completion port. Calls
 * from other threads add an instance, append to its queue or set its closing flag under m_mutex,
 * then post a kick. Run wakes, deals with any finished transfer, pumps the instances and frees
 * those that are closing and idle. Output reports go from a pipe read to the owner's
 * DeliverOutputReport, and input reports go from the queue to a pipe write. An instance must stay
 * in the list while a transfer on it is pending.
 */
#include "sim/SimPipeServer.h"

#include "sim/SimCollection.h"

namespace sim {

namespace {

// Both keys are posted with a null OVERLAPPED, which is how Run tells them from a pipe's
// completion, whose key is the address of its Instance.
constexpr ULONG_PTR kKickKey = 0;
constexpr ULONG_PTR kStopKey = 1;
constexpr DWORD kPipeBufferBytes = 4096;
// Input reports wait in the bounded per-instance queue rather than in the pipe, as in HID's ring buffer.
constexpr DWORD kInputReportPipeBytes = 0;

}  // namespace

struct SimPipeServer::Instance {
    SimCollection* owner = nullptr;
    HANDLE pipe = INVALID_HANDLE_VALUE;
    // One OVERLAPPED per kind of transfer: HandleCompletion compares addresses to learn which one
    // ended. Windows uses them while the transfer is pending, so an Instance must not move; the
    // list holds it by pointer.
    OVERLAPPED connectOv = {};
    OVERLAPPED readOv = {};
    OVERLAPPED writeOv = {};
    bool needsConnect = true;
    bool connectBusy = false;
    bool readBusy = false;
    bool writeBusy = false;
    bool connected = false;
    bool closing = false;
    std::deque<std::vector<uint8_t>> queue;
    std::vector<uint8_t> writing;
    uint8_t readBuffer[kPipeBufferBytes] = {};

    bool Busy() const { return connectBusy || readBusy || writeBusy; }
};

SimPipeServer::SimPipeServer() {
    m_port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    m_thread = std::thread([this] { Run(); });
}

SimPipeServer::~SimPipeServer() {
    // On the stop key Run keeps going until its instances are reaped, which needs the port, so the
    // port is closed after the join. The loop below has pipes to close when Run left early because
    // the port failed.
    PostQueuedCompletionStatus(m_port, 0, kStopKey, nullptr);
    if (m_thread.joinable()) m_thread.join();
    for (auto& instance : m_instances) CloseHandle(instance->pipe);
    CloseHandle(m_port);
}

uintptr_t SimPipeServer::AddInstance(SimCollection& owner, const std::wstring& pipeName) {
    HANDLE pipe =
        CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                         PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                         kInputReportPipeBytes, kPipeBufferBytes, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return 0;
    auto instance = std::make_unique<Instance>();
    instance->owner = &owner;
    instance->pipe = pipe;
    // The address serves as both completion key and id, so a valid id is never 0, the value
    // returned for failure.
    const uintptr_t id = reinterpret_cast<uintptr_t>(instance.get());
    if (CreateIoCompletionPort(pipe, m_port, id, 0) == nullptr) {
        CloseHandle(pipe);
        return 0;
    }
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_instances.push_back(std::move(instance));
    }
    // Server I/O is started on the server thread only, so no instance depends on the caller's thread.
    Kick();
    return id;
}

void SimPipeServer::AbandonInstance(uintptr_t id) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& instance : m_instances) {
        // Only marked here: the server thread closes the pipe once its transfers are back. An id
        // that matches no instance changes nothing.
        if (reinterpret_cast<uintptr_t>(instance.get()) == id) instance->closing = true;
    }
    Kick();
}

size_t SimPipeServer::QueueInputReport(const SimCollection& owner, const std::vector<uint8_t>& report,
                                       size_t limit) {
    size_t queued = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto& instance : m_instances) {
            if (instance->owner != &owner || instance->closing) continue;
            // A full queue loses its oldest report: with limit 2 and A, B waiting, adding C leaves
            // B, C. A report already moved to `writing` is not counted.
            instance->queue.push_back(report);
            while (instance->queue.size() > limit) instance->queue.pop_front();
            ++queued;
        }
    }
    if (queued > 0) Kick();
    return queued;
}

void SimPipeServer::DropInstances(const SimCollection& owner) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& instance : m_instances) {
        if (instance->owner == &owner) instance->closing = true;
    }
    Kick();
}

size_t SimPipeServer::LiveInstanceCount(const SimCollection& owner) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    size_t count = 0;
    for (const auto& instance : m_instances) {
        if (instance->owner == &owner && !instance->closing) ++count;
    }
    return count;
}

void SimPipeServer::Kick() { PostQueuedCompletionStatus(m_port, 0, kKickKey, nullptr); }

void SimPipeServer::Run() {
    for (;;) {
        DWORD bytes = 0;
        ULONG_PTR key = 0;
        OVERLAPPED* overlapped = nullptr;
        const BOOL ok = GetQueuedCompletionStatus(m_port, &bytes, &key, &overlapped, INFINITE);
        const DWORD error = ok ? 0 : GetLastError();
        // A failed transfer also makes the call return FALSE but still hands back its OVERLAPPED,
        // and that goes on to HandleCompletion.
        if (overlapped == nullptr && !ok) return;  // the port itself failed
        std::unique_lock<std::mutex> lock(m_mutex);
        if (overlapped == nullptr && key == kStopKey) m_stopping = true;
        if (overlapped != nullptr) {
            HandleCompletion(lock, *reinterpret_cast<Instance*>(key), overlapped, bytes, error);
        }
        // A kick names no instance, so each wake-up goes over the whole list.
        for (auto& instance : m_instances) {
            if (m_stopping) instance->closing = true;
            Pump(*instance);
        }
        Reap();
        if (m_stopping && m_instances.empty()) return;
    }
}

void SimPipeServer::HandleCompletion(std::unique_lock<std::mutex>& lock, Instance& instance,
                                     OVERLAPPED* overlapped, DWORD bytes, DWORD error) {
    if (overlapped == &instance.connectOv) {
        instance.connectBusy = false;
        if (error == 0 || error == ERROR_PIPE_CONNECTED)
            instance.connected = true;
        else
            instance.closing = true;
    } else if (overlapped == &instance.writeOv) {
        instance.writeBusy = false;
        if (error != 0) instance.closing = true;
    } else if (overlapped == &instance.readOv) {
        instance.readBusy = false;
        // ERROR_MORE_DATA does not end the instance: a message longer than the 4096-byte buffer
        // comes in pieces, and each piece is delivered as a report.
        if (error != 0 && error != ERROR_MORE_DATA) {
            instance.closing = true;  // the program closed its handle, or we cancelled
            return;
        }
        std::vector<uint8_t> report(instance.readBuffer, instance.readBuffer + bytes);
        SimCollection* owner = instance.owner;
        // The handler may send input reports, which takes this lock; the instance stays alive because
        // only this thread frees instances.
        lock.unlock();
        owner->DeliverOutputReport(report.data(), report.size(), false);
        lock.lock();
    }
}

void SimPipeServer::Pump(Instance& instance) {
    if (instance.closing) {
        BeginClose(instance);
        return;
    }
    if (instance.needsConnect) StartConnect(instance);
    if (!instance.connected) return;
    if (!instance.readBusy) StartRead(instance);
    if (!instance.writeBusy && !instance.queue.empty()) StartWrite(instance);
}

void SimPipeServer::StartConnect(Instance& instance) {
    instance.needsConnect = false;
    instance.connectOv = {};
    if (ConnectNamedPipe(instance.pipe, &instance.connectOv)) {
        instance.connectBusy = true;  // completion still arrives through the port
        return;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_IO_PENDING)
        instance.connectBusy = true;
    else if (error == ERROR_PIPE_CONNECTED)
        instance.connected = true;
    else
        instance.closing = true;
}

void SimPipeServer::StartRead(Instance& instance) {
    instance.readOv = {};
    // A read that finishes at once still posts its completion to the port, so it counts as busy
    // until HandleCompletion has seen it.
    if (ReadFile(instance.pipe, instance.readBuffer, kPipeBufferBytes, nullptr, &instance.readOv) ||
        GetLastError() == ERROR_IO_PENDING || GetLastError() == ERROR_MORE_DATA) {
        instance.readBusy = true;
    } else {
        instance.closing = true;
    }
}

void SimPipeServer::StartWrite(Instance& instance) {
    // The bytes must stay put until the write completes, so the report leaves the queue, where
    // trimming or BeginClose could free it. One write at a time also means one buffer is enough.
    instance.writing = std::move(instance.queue.front());
    instance.queue.pop_front();
    instance.writeOv = {};
    if (WriteFile(instance.pipe, instance.writing.data(), static_cast<DWORD>(instance.writing.size()),
                  nullptr, &instance.writeOv) ||
        GetLastError() == ERROR_IO_PENDING) {
        instance.writeBusy = true;
    } else {
        instance.closing = true;
    }
}

// Disconnecting ends the program's pending transfers on its end with an error, as an unplugged device
// does; the pipe is closed once our own transfers on it have come back.
void SimPipeServer::BeginClose(Instance& instance) {
    if (instance.connected || instance.Busy()) {
        CancelIoEx(instance.pipe, nullptr);
        DisconnectNamedPipe(instance.pipe);
        instance.connected = false;
    }
    instance.queue.clear();
}

void SimPipeServer::Reap() {
    for (auto it = m_instances.begin(); it != m_instances.end();) {
        Instance& instance = **it;
        // A busy instance is kept for a later pass, because its pending completion carries its
        // address as the key and uses its OVERLAPPED and buffers.
        if (instance.closing && !instance.Busy()) {
            CloseHandle(instance.pipe);
            it = m_instances.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sim
