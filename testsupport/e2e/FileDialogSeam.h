#pragma once
// File dialogs answered without a window: while the object lives, every open or save dialog of the
// program is recorded and answered here. Each dialog takes the next queued answer (a path, or a cancel);
// one with none queued is cancelled.
#include <deque>
#include <string>
#include <vector>

#include "app/window/FileDialogs.h"

namespace e2e {

class FileDialogSeam {
public:
    FileDialogSeam();
    ~FileDialogSeam();  // the system dialog again
    FileDialogSeam(const FileDialogSeam&) = delete;
    FileDialogSeam& operator=(const FileDialogSeam&) = delete;

    void Choose(const std::wstring& path);  // the next dialog confirms this path
    void Cancel();                          // the next dialog is cancelled

    const std::vector<FileDialogRequest>& Requests() const { return m_requests; }
    size_t Count() const { return m_requests.size(); }
    void Clear() { m_requests.clear(); }

private:
    struct Answer {
        bool confirm = false;
        std::wstring path;
    };
    bool Respond(const FileDialogRequest& request, std::wstring& path);

    std::deque<Answer> m_queue;
    std::vector<FileDialogRequest> m_requests;
};

}  // namespace e2e
