// The twenty worker slots: slot 0 runs the device scan. Stopping signals every slot first, then waits for
// each thread up to a bound and terminates it only past that bound.
#include <cwchar>
#include <string>

#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"

namespace {

// The scan may be waiting inside a send to this thread; letting it through (the handler turns it away
// once the stop has begun) is what lets it see its stop event.
void DispatchSentMessages() {
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

std::wstring WorkerName(int slot) {
    return slot == CMainWnd::kScanWorkerSlot ? L"device scan" : L"worker " + std::to_wstring(slot);
}

void LogEnding(CWorkerThread::Ending ending) {
    if (ending == CWorkerThread::Ending::ByItself) {
        DebugOutput(L"所有对象处于激发状态\n");
    } else if (ending == CWorkerThread::Ending::Terminated) {
        DebugOutput(L"所有对象处于非激发状态，超时\n");
    }
}

}  // namespace

void CMainWnd::StartWorkerThreads() {
    if (!m_workers.empty()) return;
    for (int slot = 0; slot < kWorkerSlotCount; ++slot) {
        m_workers.push_back(std::make_unique<CWorkerThread>(WorkerName(slot).c_str()));
        m_workerParams.push_back(WorkerThreadParam{m_hWnd, m_workers.back()->StopEvent()});
        m_workerEndings[slot] = CWorkerThread::Ending::None;
    }
    const WorkerThreadParam scan = m_workerParams[kScanWorkerSlot];
    m_workers[kScanWorkerSlot]->Start([this, scan](HANDLE) { m_discovery.ScanThread(scan); });
    m_workers[kLightSyncWorkerSlot]->Start([this](HANDLE stop) { LightSyncThreadProc(stop); });
}

void CMainWnd::StopWorkerThreads() {
    m_stopping = true;
    if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
    for (const std::unique_ptr<CWorkerThread>& worker : m_workers) ::SetEvent(worker->StopEvent());
    for (size_t slot = 0; slot < m_workers.size(); ++slot) {
        CWorkerThread& worker = *m_workers[slot];
        worker.Stop(kWorkerStopMs, DispatchSentMessages);
        m_workerEndings[slot] = worker.LastEnding();
        LogEnding(worker.LastEnding());
    }
    m_workers.clear();
    m_workerParams.clear();
}

bool CMainWnd::IsWorkerRunning(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_workers.size()) return false;
    return m_workers[static_cast<size_t>(slot)]->IsRunning();
}

CWorkerThread::Ending CMainWnd::WorkerEnding(int slot) const {
    if (slot < 0 || slot >= kWorkerSlotCount) return CWorkerThread::Ending::None;
    return m_workerEndings[slot];
}
