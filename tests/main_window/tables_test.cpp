// The main window's decisions that need no window: where the tray menu opens, which DPI a monitor gets, the
// mode a game message leaves to come back to, the registered hook and game messages and which of them pass
// the UIPI filter, and the builder's elements.
#include <gtest/gtest.h>

#include <cwctype>
#include <set>
#include <string>

#include "app/window/AppMessages.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndElements.h"
#include "macro/HookMessages.h"
#include "ui/UIMenu.h"

namespace {

using namespace DuiLib;

// Runs tables of inputs and expected results through the main window's static functions and the
// lookups for messages and elements, so no window is created. The message tests depend on
// registered numbers, which are the same for a given name throughout the session. Rows sit on both
// sides of each limit, so a shifted comparison fails by name.
struct TrayCase {
    const char* taskbar;
    bool found;
    RECT rect;
    POINT wantPoint;
    DWORD wantAlignment;
};

TEST(TrayMenuPosition, OpensAwayFromTheTaskbarEdge) {
    const POINT cursor = {900, 700};
    const DWORD start = eMenuAlignment_Left | eMenuAlignment_Top;  // 6
    const TrayCase cases[] = {
        {"bottom", true, {0, 1040, 1920, 1080}, {900, 1020}, 24},
        {"top", true, {0, 0, 1920, 40}, {900, 41}, 12},
        {"left", true, {0, 0, 60, 1080}, {61, 700}, 18},
        {"right", true, {1860, 0, 1920, 1080}, {1859, 700}, 24},
        {"none found", false, {}, {900, 700}, 6},
        {"square at the origin", true, {0, 0, 50, 50}, {900, 700}, 6},
    };
    for (const TrayCase& c : cases) {
        SCOPED_TRACE(c.taskbar);
        POINT point = cursor;
        DWORD alignment = start;
        // A null rectangle stands for no taskbar found. Only the coordinate across the bar moves:
        // bottom gives 1040 - 20 = 1020, top 40 + 1 = 41, left 60 + 1 = 61, right 1860 - 1 = 1859.
        // The alignment is replaced, not added to: 24 holds none of the bits of 6. A square has no
        // long side to tell its edge by, so point and alignment stay as they were.
        CMainWnd::GetTrayMenuPosition(c.found ? &c.rect : nullptr, point, alignment);
        EXPECT_EQ(point.x, c.wantPoint.x);
        EXPECT_EQ(point.y, c.wantPoint.y);
        EXPECT_EQ(alignment, c.wantAlignment);
    }
}

TEST(MonitorDpi, BothSidesMustBeLarge) {
    struct Case {
        int width, height, dpi;
    };
    // 144 needs a width above 1500 and a height above 960: 1501x961 gets it, while 1500x961 and
    // 1501x960 each miss by one pixel.
    const Case cases[] = {{1920, 1080, 144}, {1600, 900, 96},   {1501, 961, 144}, {1500, 961, 96},
                          {1501, 960, 96},   {3840, 2160, 144}, {1024, 768, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(CMainWnd::PickMonitorDpi(c.width, c.height), c.dpi);
    }
}

TEST(GameRememberedMode, NoneAndUnknownModesComeBackAsOne) {
    struct Case {
        int mode, remembered;
    };
    // Modes 1 to 20 come back as themselves; 0 and anything from 21 up to the byte's 255 come back
    // as 1.
    const Case cases[] = {{0, 1}, {1, 1}, {5, 5}, {20, 20}, {21, 1}, {255, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(CMainWnd::RememberedGameMode(static_cast<uint8_t>(c.mode)), c.remembered);
    }
}

TEST(HookMessages, RegisteredBeforeStartWithOneNumberPerName) {
    std::set<UINT> numbers;
    for (int no = 0; no < kHookMessageCount; ++no) {
        SCOPED_TRACE(no);
        ASSERT_NE(HookMessageId(no), 0u);
        // Registering a name again returns the number it already has, so this proves the stored
        // number belongs to this row's name.
        EXPECT_EQ(HookMessageId(no), ::RegisterWindowMessageW(kHookMessageRows[no].name));
        numbers.insert(HookMessageId(no));
    }
    // "UWM_MOUSERBUTTONDOWN_USER_MSG" is declared twice and is one message.
    EXPECT_EQ(HookMessageId(HookMouseRButtonDownAgain), HookMessageId(HookMouseRButtonDown));
    // One fewer than the rows, because the two rows with the same name share a number and the set
    // keeps it once.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(kHookMessageCount - 1));
    // The lookup by number cannot tell the two rows apart and answers with the first.
    EXPECT_EQ(FindHookMessage(HookMessageId(HookMouseRButtonDownAgain)), HookMouseRButtonDown);
    EXPECT_EQ(FindHookMessage(0), -1);
    // An index past either end gives 0, which is no registered message, and looking up 0 gives -1,
    // so the two failures never meet in a real row.
    EXPECT_EQ(HookMessageId(kHookMessageCount), 0u);
    EXPECT_EQ(HookMessageId(-1), 0u);
}

TEST(HookMessages, TwentyFourAdmittedInOrderWithoutTheSetAndGameMessages) {
    // Both registrations come before the list is built, so that its four leading messages have
    // their numbers.
    RegisterInstanceMessage();
    RegisterAppMessages();
    const std::vector<UINT> admitted = CMainWnd::AdmittedMessages();
    ASSERT_EQ(admitted.size(), 24u);
    const UINT leading[] = {WM_INSTANCE_ACTIVATE_MSG, WM_UPDATE_PROGRESS_MSG, WM_LIGHT_CONTROL_NOTIFY_MSG,
                            WM_STATUS_QUERY_MSG};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(admitted[i], leading[i]) << i;
    // The hook messages follow the four leading ones: number 0 is at index 4 and number 19 at
    // index 23, the last of the 24.
    for (int no = 0; no < 20; ++no) EXPECT_EQ(admitted[4 + no], HookMessageId(no)) << no;
    for (UINT message : admitted) {
        EXPECT_NE(message, WM_LIGHT_CONTROL_SET_MSG);
        for (int game = GameStart; game <= GameDeath; ++game) EXPECT_NE(message, HookMessageId(game));
    }
}

std::wstring Upper(const wchar_t* text) {
    std::wstring out(text);
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

std::wstring Lower(const wchar_t* text) {
    std::wstring out(text);
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

TEST(MainWndElements, EveryRowMatchesInAnyCaseAndOnlyItself) {
    ASSERT_EQ(kMainWndElementRowCount, 25u);
    for (std::size_t i = 0; i < kMainWndElementRowCount; ++i) {
        const MainWndElementRow& row = kMainWndElementRows[i];
        SCOPED_TRACE(std::wstring(row.element));
        // The address is compared, not the text, so two rows whose names differ only in case would
        // fail: one lookup cannot return both.
        EXPECT_EQ(FindMainWndElement(row.element), &row);
        EXPECT_EQ(FindMainWndElement(Upper(row.element).c_str()), &row);
        EXPECT_EQ(FindMainWndElement(Lower(row.element).c_str()), &row);
        EXPECT_FALSE(row.create && row.layout) << "a row is a control or a layout, never both";
    }
    for (const wchar_t* other : {L"", L"Button", L"KeySetControlX", L"SetControlUI", L"TavrinUSBDevice"}) {
        SCOPED_TRACE(std::wstring(other));
        EXPECT_EQ(FindMainWndElement(other), nullptr);
    }
    // A null name is answered with null and must not be read as text.
    EXPECT_EQ(FindMainWndElement(nullptr), nullptr);
}

}  // namespace
