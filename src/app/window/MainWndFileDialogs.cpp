/*
 * Opening and saving share one dialog routine, ShowFileDialog; these wrappers differ only in the
 * kind they pass, and hand its result back unchanged.
 */
#include "app/window/MainWnd.h"

bool CMainWnd::ShowOpenFileDialog(const FileFilter& filter, HWND owner, std::wstring& path) {
    return ShowFileDialog(FileDialogKind::Open, filter, owner, path);
}

bool CMainWnd::ShowSaveFileDialog(const FileFilter& filter, HWND owner, std::wstring& path) {
    return ShowFileDialog(FileDialogKind::Save, filter, owner, path);
}
