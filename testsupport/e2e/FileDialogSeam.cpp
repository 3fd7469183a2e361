/*
 * Puts a test's queued answers in place of the program's file dialogs. The constructor installs a
 * callback that leads to Respond, which records the request and takes the oldest answer.
 */
#include "e2e/FileDialogSeam.h"

namespace e2e {

FileDialogSeam::FileDialogSeam() {
    // The callback holds this object's address, so the destructor has to remove it.
    SetFileDialogAnswerer(
        [this](const FileDialogRequest& request, std::wstring& path) { return Respond(request, path); });
}

FileDialogSeam::~FileDialogSeam() { SetFileDialogAnswerer(nullptr); }

void FileDialogSeam::Choose(const std::wstring& path) { m_queue.push_back(Answer{true, path}); }

void FileDialogSeam::Cancel() { m_queue.push_back(Answer{false, std::wstring()}); }

bool FileDialogSeam::Respond(const FileDialogRequest& request, std::wstring& path) {
    m_requests.push_back(request);
    if (m_queue.empty()) return false;
    const Answer answer = m_queue.front();
    m_queue.pop_front();
    // A cancel leaves the caller's path as it was.
    if (answer.confirm) path = answer.path;
    return answer.confirm;
}

}  // namespace e2e
