#pragma once
// The update check of the settings window: a worker thread that asks the update service about every entry of
// the version list and hands each result to the window's thread, which alone touches the window. Window and
// thread share one context; a check the window gave up on finishes its request in the background, sees the
// cancel flag and hands over nothing more, and anything it handed over before is dropped unread.
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/discovery/DeviceTables.h"
#include "app/update/UpdateInfo.h"

// Asks about one entry of the version list. Tests put their own in place of the service client; an empty
// function puts the client back.
using UpdateQuery = std::function<UpdateInfo(const ProductInfo& entry)>;
void SetUpdateQuery(UpdateQuery query);
UpdateQuery CurrentUpdateQuery();

// One change the check asks the window to make.
struct UpdateCheckStep {
    enum Kind { AddRow, UpdateRow, Finish };
    Kind kind = AddRow;
    UpdateInfo info;
    int index = 0;        // UpdateRow: the entry
    int unreachable = 0;  // Finish: entries whose service could not be reached
    int entries = 0;      // Finish: entries asked about
};

// The preliminary row of an entry, shown until its answer comes: nothing newer, its own version.
UpdateInfo PreliminaryUpdateInfo(const ProductInfo& entry);
// What the row of an entry shows once the service answered (or did not).
UpdateInfo AnsweredUpdateInfo(const ProductInfo& entry, UpdateInfo answer, bool& unreachable);

class UpdateCheckContext {
public:
    // Each hand-over posts `message` with `id` to `window`.
    UpdateCheckContext(HWND window, UINT message, WPARAM id, std::vector<ProductInfo> entries,
                       UpdateQuery query);
    ~UpdateCheckContext();
    UpdateCheckContext(const UpdateCheckContext&) = delete;
    UpdateCheckContext& operator=(const UpdateCheckContext&) = delete;

    WPARAM Id() const { return m_id; }
    HANDLE StopEvent() const { return m_stop; }
    // Sets the stop event and the cancel flag: nothing more is handed over.
    void Cancel();
    bool Cancelled() const { return m_cancelled.load(); }
    // The steps handed over so far, in order; none once cancelled.
    std::vector<UpdateCheckStep> Take();

    // The thread's whole work.
    void Run();

private:
    bool Hand(UpdateCheckStep step);

    HWND m_window;
    UINT m_message;
    WPARAM m_id;
    std::vector<ProductInfo> m_entries;
    UpdateQuery m_query;
    HANDLE m_stop;
    std::atomic<bool> m_cancelled{false};
    std::mutex m_lock;
    std::vector<UpdateCheckStep> m_steps;
};

// The window's end of a running check.
class UpdateCheckThread {
public:
    ~UpdateCheckThread() { Stop(); }
    // Starts a check of `entries`; one that still runs is stopped first.
    bool Start(HWND window, UINT message, std::vector<ProductInfo> entries);
    // Cancels the check and waits up to `waitMs` for its thread; a thread still running then is left to end
    // by itself, never terminated. True when the thread had ended (or none ran).
    bool Stop(DWORD waitMs = 500);
    bool Running() const { return m_context != nullptr; }
    // The steps of the running check whose id is `id`; none for an old check's stray message.
    std::vector<UpdateCheckStep> Take(WPARAM id);

private:
    std::shared_ptr<UpdateCheckContext> m_context;
    HANDLE m_thread = nullptr;
    WPARAM m_nextId = 1;
};
