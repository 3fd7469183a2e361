/*
 * Polls the given devices from a thread of its own, noting the tick at which each is first seen to
 * have frames and arming a no-reply fault on it once the delay has passed. The thread ends when no
 * device is left to silence or when the destructor signals the stop event.
 */
#include "programs/sim_program/SimProgramSilence.h"

namespace {

constexpr DWORD kLookMs = 50;
constexpr DWORD kMsPerSecond = 1000;
constexpr DWORD kJoinMs = 1000;

}  // namespace

SimSilenceAfter::SimSilenceAfter(DWORD seconds, std::vector<sim::SimDevice*> devices)
    : m_afterMs(seconds * kMsPerSecond) {
    for (sim::SimDevice* device : devices) {
        if (device) m_watched.push_back({device, 0, false});
    }
    m_stop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Started last, because the thread uses m_watched and m_stop without a lock.
    if (m_stop) m_thread = ::CreateThread(nullptr, 0, &SimSilenceAfter::Run, this, 0, nullptr);
}

SimSilenceAfter::~SimSilenceAfter() {
    if (m_thread) {
        ::SetEvent(m_stop);
        if (::WaitForSingleObject(m_thread, kJoinMs) != WAIT_OBJECT_0) ::TerminateThread(m_thread, 0);
        ::CloseHandle(m_thread);
    }
    if (m_stop) ::CloseHandle(m_stop);
}

DWORD WINAPI SimSilenceAfter::Run(LPVOID self) {
    auto* watcher = static_cast<SimSilenceAfter*>(self);
    while (watcher->Step() && ::WaitForSingleObject(watcher->m_stop, kLookMs) == WAIT_TIMEOUT) {
    }
    return 0;
}

bool SimSilenceAfter::Step() {
    const ULONGLONG now = ::GetTickCount64();
    bool waiting = false;
    for (Watched& watched : m_watched) {
        if (watched.silenced) continue;
        waiting = true;
        if (watched.firstFrameAt == 0) {
            if (watched.device->device.firmware.FrameCount() > 0) watched.firstFrameAt = now;
            continue;
        }
        // With a delay of 2 seconds, a frame noticed at tick 10000 silences the device at the
        // first look from 12000 on.
        if (now - watched.firstFrameAt < m_afterMs) continue;
        watched.device->device.ArmFault({sim::SimFaultKind::NoReply, -1, -1, -1, 0});
        watched.silenced = true;
    }
    return waiting;
}
