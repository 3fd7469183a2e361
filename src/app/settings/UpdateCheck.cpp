/*
 * Runs the update check on a worker thread and hands its results to a window as a queue of steps.
 * Starting a check creates a context shared by the window's side and the thread; the thread queues
 * one step per entry to add its row, one per answer and a last one to finish. After each step it
 * posts a message with the check's id, and the window takes what is queued. Cancelling drops the
 * queue and lets no further step in, so a thread still busy with a query can be left to end by
 * itself.
 */
#include "app/settings/UpdateCheck.h"

#include <utility>

#include "app/settings/SetWndNames.h"
#include "app/update/UpdateClient.h"
#include "base/DebugOutput.h"

namespace {

std::mutex g_queryLock;
UpdateQuery g_query;

UpdateInfo AskService(const ProductInfo& entry) {
    return QueryUpdateInfo(BuildAppKey(entry), entry.version, entry.kind);
}

DWORD WINAPI CheckThreadMain(LPVOID parameter) {
    // The thread owns one reference, so the context outlives a window that gave up on it.
    std::unique_ptr<std::shared_ptr<UpdateCheckContext>> context(
        static_cast<std::shared_ptr<UpdateCheckContext>*>(parameter));
    (*context)->Run();
    return 0;
}

}  // namespace

void SetUpdateQuery(UpdateQuery query) {
    std::lock_guard<std::mutex> guard(g_queryLock);
    g_query = std::move(query);
}

// Returns a copy, so the query is called without the lock held. Start takes that copy once per
// check, so a query set meanwhile applies from the next check on. An empty query brings back the
// update service.
UpdateQuery CurrentUpdateQuery() {
    std::lock_guard<std::mutex> guard(g_queryLock);
    if (g_query) return g_query;
    return &AskService;
}

// What a row shows before, or without, an answer: its current version, and a status of up to date.
// For a kind other than 0 the version number is written as at least four hex digits, so 258
// becomes V0102.
UpdateInfo PreliminaryUpdateInfo(const ProductInfo& entry) {
    UpdateInfo info;
    info.status = kUpdateUpToDate;
    if (entry.productCode == SetWndNames::ApplicationProductCode) {
        info.name = SetWndNames::ApplicationRowName;
    } else {
        info.name = entry.displayName;
    }
    if (entry.kind == 0) {
        info.currentVersionText = entry.versionText;
    } else {
        info.currentVersionText.Format(L"V%04x", static_cast<unsigned>(entry.version));
    }
    return info;
}

// The answer's name doubles as a signal. The no-server mark counts the entry as unreachable and is
// emptied, and an empty name brings in the preliminary info. An answer that comes without a name
// falls back the same way but isn't counted.
UpdateInfo AnsweredUpdateInfo(const ProductInfo& entry, UpdateInfo answer, bool& unreachable) {
    unreachable = _wcsicmp(answer.name, kNoLinkServer) == 0;
    if (unreachable) answer.name.Empty();
    if (answer.name.IsEmpty()) answer = PreliminaryUpdateInfo(entry);
    answer.name = entry.displayName;
    return answer;
}

UpdateCheckContext::UpdateCheckContext(HWND window, UINT message, WPARAM id, std::vector<ProductInfo> entries,
                                       UpdateQuery query)
    : m_window(window),
      m_message(message),
      m_id(id),
      m_entries(std::move(entries)),
      m_query(std::move(query)),
      m_stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

// Runs when the last reference goes, on either the window's thread or the worker's.
UpdateCheckContext::~UpdateCheckContext() {
    if (m_stop) ::CloseHandle(m_stop);
}

void UpdateCheckContext::Cancel() {
    // Set before the queue is cleared: a Hand that gets the lock first has its step cleared, and
    // one that gets it later sees the flag and refuses. In the other order a step could slip in
    // after the clearing.
    m_cancelled.store(true);
    if (m_stop) ::SetEvent(m_stop);
    std::lock_guard<std::mutex> guard(m_lock);
    m_steps.clear();
}

std::vector<UpdateCheckStep> UpdateCheckContext::Take() {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<UpdateCheckStep> steps;
    // Swapping empties the queue in one go and keeps the order of the steps.
    if (!Cancelled()) steps.swap(m_steps);
    return steps;
}

// The flag is tested under the lock that Cancel also takes. The message is posted after the lock
// is released; false tells Run to stop.
bool UpdateCheckContext::Hand(UpdateCheckStep step) {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (Cancelled()) return false;
        m_steps.push_back(std::move(step));
    }
    ::PostMessageW(m_window, m_message, m_id, 0);
    return true;
}

void UpdateCheckContext::Run() {
    // All rows are announced before the first query, so the list is complete while the answers,
    // which may be slow, come in.
    for (const ProductInfo& entry : m_entries) {
        UpdateCheckStep step;
        step.kind = UpdateCheckStep::AddRow;
        step.info = PreliminaryUpdateInfo(entry);
        if (!Hand(std::move(step))) return;
    }
    int unreachable = 0;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        // Cancelling takes effect between queries; one already running is waited out.
        if (Cancelled()) return;
        bool noServer = false;
        UpdateCheckStep step;
        step.kind = UpdateCheckStep::UpdateRow;
        step.index = static_cast<int>(k);
        step.info = AnsweredUpdateInfo(m_entries[k], m_query(m_entries[k]), noServer);
        if (noServer) ++unreachable;
        if (!Hand(std::move(step))) return;
    }
    UpdateCheckStep finish;
    finish.kind = UpdateCheckStep::Finish;
    finish.unreachable = unreachable;
    finish.entries = static_cast<int>(m_entries.size());
    Hand(std::move(finish));
}

bool UpdateCheckThread::Start(HWND window, UINT message, std::vector<ProductInfo> entries) {
    // One check at a time: the earlier one is stopped, and the new id makes Take ignore messages
    // it left in the window's queue.
    Stop();
    auto context = std::make_shared<UpdateCheckContext>(window, message, m_nextId++, std::move(entries),
                                                        CurrentUpdateQuery());
    // CreateThread passes a single pointer, so the thread's reference travels in a heap copy. The
    // thread frees it; if no thread starts, it is deleted here.
    auto* parameter = new std::shared_ptr<UpdateCheckContext>(context);
    HANDLE thread = ::CreateThread(nullptr, 0, &CheckThreadMain, parameter, 0, nullptr);
    if (!thread) {
        delete parameter;
        return false;
    }
    // Context and thread are stored together, only after success; Stop relies on a context meaning
    // a valid handle.
    m_context = std::move(context);
    m_thread = thread;
    return true;
}

// Waits up to waitMs for the thread. On a timeout it returns false and the thread runs on with its
// own reference to the context; closing the handle doesn't end it.
bool UpdateCheckThread::Stop(DWORD waitMs) {
    if (!m_context) return true;
    m_context->Cancel();
    const bool ended = ::WaitForSingleObject(m_thread, waitMs) == WAIT_OBJECT_0;
    DebugOutput(ended ? SetWndNames::ThreadEnded : SetWndNames::ThreadAbandoned);
    ::CloseHandle(m_thread);
    m_thread = nullptr;
    m_context.reset();
    return ended;
}

std::vector<UpdateCheckStep> UpdateCheckThread::Take(WPARAM id) {
    if (!m_context || m_context->Id() != id) return {};
    return m_context->Take();
}
