// The reply to the sibling tool window's status query. The tool is another program: a window of it that
// hangs or stalls must not stop this one, so the reply waits one second at most, and not at all for a
// window the system already counts as hung.
#include "app/window/MainWnd.h"
#include "app/window/StatusBlock.h"

namespace {

constexpr UINT kReplyTimeoutMs = 1000;

}  // namespace

void CMainWnd::ReportToTrellan() {
    HWND tool = ::FindWindowW(nullptr, StatusBlock::kToolWindowTitle);
    if (!tool || !m_hWnd) return;
    StatusBlockBytes block = BuildStatusBlock();
    COPYDATASTRUCT data = {};
    data.dwData = StatusBlock::kCopyDataId;
    data.cbData = static_cast<DWORD>(block.size());
    data.lpData = block.data();
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(tool, WM_COPYDATA, reinterpret_cast<WPARAM>(m_hWnd),
                          reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kReplyTimeoutMs, &result);
}
