// The open and save dialogs of the program's files: the record the system dialog is given, what a
// scripted answer sees of it, and the system's own dialog driven as a user would, typing a path into it
// and pressing Enter or Escape.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/window/FileDialogs.h"
#include "common/TempDir.h"
#include "e2e/FileDialogSeam.h"

namespace {

struct FilterCase {
    const char* name;
    FileFilter filter;
    std::wstring pairs;  // as the dialog takes them, double terminated
};

// Every character of the literal, its inner terminators included.
template <size_t N>
std::wstring Pairs(const wchar_t (&text)[N]) {
    return std::wstring(text, N - 1);
}

const std::vector<FilterCase>& FilterCases() {
    static const std::vector<FilterCase> cases = {
        {"profiles", FileFilters::Profile, Pairs(L"Profile Files(*.json)\0*.json;\0\0")},
        {"macros", FileFilters::Macro, Pairs(L"Macro Files(*.mac)\0*.mac;\0\0")},
        {"shoot sequences", FileFilters::Shoot, Pairs(L"Shoot Files(*.shoot)\0*.shoot;\0\0")},
    };
    return cases;
}

struct KindCase {
    const char* name;
    FileDialogKind kind;
    DWORD flags;
};

const KindCase kKinds[] = {
    {"open", FileDialogKind::Open, OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_READONLY},
    {"save", FileDialogKind::Save, OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY},
};

const std::wstring kExtensions[] = {L"json", L"mac", L"shoot"};

HWND SomeOwner() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1234)); }

TEST(FileDialogRecord, FiltersFlagsBufferAndExtensionForEveryFileKind) {
    ASSERT_EQ(FilterCases().size(), 3u);
    for (size_t f = 0; f < FilterCases().size(); ++f) {
        const FilterCase& c = FilterCases()[f];
        const std::wstring pairs = FileDialogFilter(c.filter);
        EXPECT_EQ(pairs, c.pairs) << c.name;
        for (const KindCase& kind : kKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
            std::vector<wchar_t> buffer(kFileDialogPathChars, L'\0');
            const OPENFILENAMEW record =
                BuildFileDialogRecord(kind.kind, SomeOwner(), pairs, c.filter, buffer.data());
            EXPECT_EQ(record.lStructSize, sizeof(OPENFILENAMEW));
            EXPECT_EQ(record.hwndOwner, SomeOwner());
            EXPECT_EQ(record.lpstrFilter, pairs.c_str());
            EXPECT_EQ(record.lpstrCustomFilter, nullptr);
            EXPECT_EQ(record.nFilterIndex, 1u);
            EXPECT_EQ(record.lpstrFile, buffer.data());
            EXPECT_EQ(record.nMaxFile, 26261u);
            EXPECT_EQ(record.lpstrTitle, nullptr) << "the system's own title";
            EXPECT_EQ(record.lpstrInitialDir, nullptr);
            EXPECT_EQ(record.Flags, kind.flags);
            ASSERT_NE(record.lpstrDefExt, nullptr);
            EXPECT_EQ(std::wstring(record.lpstrDefExt), kExtensions[f]);
        }
    }
}

// What an answerer sees is read from the record the system would be given.
TEST(FileDialogRecord, TheSeamSeesTheRecordAndAnswersInOrder) {
    e2e::FileDialogSeam seam;
    for (size_t f = 0; f < FilterCases().size(); ++f) {
        for (const KindCase& kind : kKinds) {
            SCOPED_TRACE(std::string(FilterCases()[f].name) + ", " + kind.name);
            seam.Clear();
            seam.Choose(L"C:\\chosen.file");
            std::wstring path = L"untouched";
            EXPECT_TRUE(ShowFileDialog(kind.kind, FilterCases()[f].filter, SomeOwner(), path));
            EXPECT_EQ(path, L"C:\\chosen.file");
            ASSERT_EQ(seam.Count(), 1u);
            const FileDialogRequest& request = seam.Requests()[0];
            EXPECT_EQ(request.kind, kind.kind);
            EXPECT_EQ(request.owner, SomeOwner());
            EXPECT_EQ(request.filter, FilterCases()[f].pairs);
            EXPECT_EQ(request.filterIndex, 1u);
            EXPECT_EQ(request.flags, kind.flags);
            EXPECT_EQ(request.defaultExtension, kExtensions[f]);
            EXPECT_TRUE(request.title.empty());
            EXPECT_EQ(request.pathChars, 26261u);
        }
    }
    // A cancel, an empty confirmed path and a dialog with nothing queued all leave the path as it was.
    seam.Cancel();
    seam.Choose(L"");
    for (int i = 0; i < 3; ++i) {
        std::wstring path = L"untouched";
        EXPECT_FALSE(ShowFileDialog(FileDialogKind::Open, FileFilters::Macro, nullptr, path)) << i;
        EXPECT_EQ(path, L"untouched") << i;
    }
}

// ---- The system's dialog ----

// A dialog box window of this process that is shown.
HWND FindShownDialog() {
    struct Search {
        DWORD pid;
        HWND found;
    } search{::GetCurrentProcessId(), nullptr};
    ::EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            DWORD pid = 0;
            ::GetWindowThreadProcessId(hwnd, &pid);
            wchar_t cls[16] = {};
            ::GetClassNameW(hwnd, cls, 16);
            if (pid == s->pid && ::IsWindowVisible(hwnd) && std::wstring(cls) == L"#32770") {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The dialog's file name field: the edit inside the name box (a combo box, possibly an extended one
// holding a combo box), or the plain name edit of older layouts.
HWND FirstEditIn(HWND parent) {
    HWND found = nullptr;
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM lParam) -> BOOL {
            wchar_t cls[16] = {};
            ::GetClassNameW(child, cls, 16);
            if (_wcsicmp(cls, L"Edit") != 0) return TRUE;
            *reinterpret_cast<HWND*>(lParam) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND FileNameField(HWND dialog) {
    const int kNameBox = 0x47c;   // cmb13
    const int kNameEdit = 0x480;  // edt1
    if (HWND box = ::GetDlgItem(dialog, kNameBox)) {
        if (HWND edit = FirstEditIn(box)) return edit;
    }
    return ::GetDlgItem(dialog, kNameEdit);
}

template <class Done>
bool WaitFor(Done done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A user at the dialog on another thread, while the test's thread sits in the dialog's own loop: waits for
// it to show, types the path (when any) into the name field and presses the key there. A dialog that does
// not close on that is cancelled, so the test never hangs in it.
class DialogUser {
public:
    DialogUser(std::wstring typed, WPARAM key) : m_typed(std::move(typed)), m_key(key) {
        m_thread = std::thread([this] { Run(); });
    }
    ~DialogUser() {
        if (m_thread.joinable()) m_thread.join();
    }
    void Join() { m_thread.join(); }

    std::atomic<bool> sawDialog{false};
    std::atomic<bool> typedIntoField{false};
    std::atomic<bool> closedByKey{false};
    std::wstring title;

private:
    void Run() {
        HWND dialog = nullptr;
        if (!WaitFor([&] { return (dialog = FindShownDialog()) != nullptr; }, 20000)) return;
        sawDialog = true;
        wchar_t text[128] = {};
        ::GetWindowTextW(dialog, text, 128);
        title = text;
        HWND field = nullptr;
        WaitFor([&] { return (field = FileNameField(dialog)) != nullptr; }, 5000);
        if (field && !m_typed.empty()) {
            ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_typed.c_str()));
            typedIntoField = true;
        }
        HWND target = field ? field : dialog;
        const UINT scan = ::MapVirtualKeyW(static_cast<UINT>(m_key), MAPVK_VK_TO_VSC);
        ::PostMessageW(target, WM_KEYDOWN, m_key, 1 | (scan << 16));
        ::PostMessageW(target, WM_KEYUP, m_key, 1 | (scan << 16) | 0xC0000000u);
        closedByKey = WaitFor([&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); }, 10000);
        if (!closedByKey) ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    std::wstring m_typed;
    WPARAM m_key;
    std::thread m_thread;
};

TEST(SystemFileDialog, TypingAnExistingFileAndEnterOpensIt) {
    testsupport::TempDir dir;
    const std::wstring file = dir.File(L"picked.mac");
    testsupport::WriteBytes(file, "{}");
    std::wstring path;
    DialogUser user(file, VK_RETURN);
    const bool confirmed = ShowFileDialog(FileDialogKind::Open, FileFilters::Macro, nullptr, path);
    user.Join();
    ASSERT_TRUE(user.sawDialog) << "no dialog showed";
    EXPECT_TRUE(user.typedIntoField);
    EXPECT_TRUE(user.closedByKey);
    EXPECT_FALSE(user.title.empty()) << "the system names the dialog";
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(_wcsicmp(path.c_str(), file.c_str()), 0) << std::string(path.begin(), path.end());
}

TEST(SystemFileDialog, EscapeCancelsAndLeavesThePath) {
    std::wstring path = L"untouched";
    DialogUser user(L"", VK_ESCAPE);
    const bool confirmed = ShowFileDialog(FileDialogKind::Open, FileFilters::Profile, nullptr, path);
    user.Join();
    ASSERT_TRUE(user.sawDialog) << "no dialog showed";
    EXPECT_TRUE(user.closedByKey);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(path, L"untouched");
}

// A name typed without an extension is saved under the filter's own.
TEST(SystemFileDialog, SavingANameWithoutExtensionGetsTheFiltersOwn) {
    testsupport::TempDir dir;
    std::wstring path;
    DialogUser user(dir.File(L"exported"), VK_RETURN);
    const bool confirmed = ShowFileDialog(FileDialogKind::Save, FileFilters::Shoot, nullptr, path);
    user.Join();
    ASSERT_TRUE(user.sawDialog) << "no dialog showed";
    EXPECT_TRUE(user.typedIntoField);
    EXPECT_TRUE(user.closedByKey);
    EXPECT_TRUE(confirmed);
    const std::wstring expected = dir.File(L"exported.shoot");
    EXPECT_EQ(_wcsicmp(path.c_str(), expected.c_str()), 0) << std::string(path.begin(), path.end());
}

}  // namespace
