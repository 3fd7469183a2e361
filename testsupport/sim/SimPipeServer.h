#pragma once
// The device ends of the simulated HID handles: one message-mode named pipe instance per handle the
// program opens, all served by one thread through an I/O completion port. Output reports read from an
// instance go to its collection; input reports are queued per instance and written in order.
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hid/HidApi.h"

namespace sim {

class SimCollection;

class SimPipeServer {
public:
    SimPipeServer();
    ~SimPipeServer();  // ends every instance, joins the thread
    SimPipeServer(const SimPipeServer&) = delete;
    SimPipeServer& operator=(const SimPipeServer&) = delete;

    // A listening instance for the next client of pipeName; 0 when it cannot be made.
    uintptr_t AddInstance(SimCollection& owner, const std::wstring& pipeName);
    void AbandonInstance(uintptr_t id);
    size_t QueueInputReport(const SimCollection& owner, const std::vector<uint8_t>& report, size_t limit);
    void DropInstances(const SimCollection& owner);
    size_t LiveInstanceCount(const SimCollection& owner) const;

private:
    struct Instance;

    void Run();
    void HandleCompletion(std::unique_lock<std::mutex>& lock, Instance& instance, OVERLAPPED* overlapped,
                          DWORD bytes, DWORD error);
    void Pump(Instance& instance);
    void StartConnect(Instance& instance);
    void StartRead(Instance& instance);
    void StartWrite(Instance& instance);
    void BeginClose(Instance& instance);
    void Reap();
    void Kick();

    // Made by the constructor, closed by the destructor after the join; both threads post to it.
    HANDLE m_port = nullptr;
    mutable std::mutex m_mutex;
    // Instances are added and marked closing by the test's threads, started, completed and reaped by the
    // server thread; all under m_mutex.
    std::list<std::unique_ptr<Instance>> m_instances;
    // The server thread, under m_mutex, on the destructor's stop key.
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace sim
