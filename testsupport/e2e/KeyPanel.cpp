/*
 * Checks the key panel from both ends: the bytes a key page's write sends, and the keys its field
 * catches from system input. The write checks work on decoded frames and compare them with data
 * rebuilt from the device layout or the macro file. The capture check drives the page's controls
 * and reads the result from both the panel and the caller's currentKey.
 */
#include "e2e/KeyPanel.h"

#include <algorithm>
#include <string>

#include "app/window/MainWnd.h"
#include "common/MessagePump.h"
#include "e2e/ControlState.h"
#include "e2e/UserInput.h"
#include "hid/HidCommand.h"
#include "macro/EventBlockArea.h"
#include "macro/MacroFiles.h"
#include "panels/KeySetControls.h"

namespace e2e {

namespace {

ControlState InPage(DuiLib::CControlUI* page, const std::wstring& name) {
    DuiLib::CPaintManagerUI* pm = page ? page->GetManager() : nullptr;
    return ReadControl(pm ? pm->FindSubControlByName(page, name.c_str()) : nullptr);
}

std::wstring Modifier(int n) { return KeySetPanelNames::ModifierPrefix + std::to_wstring(n); }

}  // namespace

std::vector<uint8_t> Collapsed(std::vector<uint8_t> commands) {
    // Only neighbours are folded: begin, write, write, end becomes begin, write, end, while the
    // begin of a second transfer stays.
    commands.erase(std::unique(commands.begin(), commands.end()), commands.end());
    return commands;
}

::testing::AssertionResult IsLayoutWithKey(const std::vector<uint8_t>& written, std::vector<uint8_t> layout,
                                           int deviceKey, const std::vector<uint8_t>& entry) {
    // Shorter layouts are padded with zeros, so any padding in the written table must be zero as
    // well.
    layout.resize(written.size());
    // Three bytes a key: device key 5 starts at byte 15. A negative key turns into a huge offset
    // here, which the test for deviceKey below 0 rejects.
    const size_t at = static_cast<size_t>(deviceKey) * 3;
    if (deviceKey < 0 || at + entry.size() > layout.size())
        return ::testing::AssertionFailure()
               << "device key " << deviceKey << " is outside a table of " << written.size() << " bytes";
    std::copy(entry.begin(), entry.end(), layout.begin() + static_cast<std::ptrdiff_t>(at));
    if (written == layout) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failed = ::testing::AssertionFailure();
    for (size_t i = 0; i < written.size(); ++i)
        if (written[i] != layout[i])
            failed << "byte " << i << " is " << int(written[i]) << ", not " << int(layout[i]) << "; ";
    return failed;
}

void ExpectMacroAreaThenKeyTable(const std::vector<DeviceFrame>& frames, const std::wstring& macroFile) {
    EXPECT_EQ(
        Collapsed(Commands(Only(frames, {CMD_BEGIN, CMD_WRITE_MACROS, CMD_WRITE_KEY_TABLE, CMD_END}))),
        (std::vector<uint8_t>{CMD_BEGIN, CMD_WRITE_MACROS, CMD_END, CMD_BEGIN, CMD_WRITE_KEY_TABLE, CMD_END}))
        << frames;
    std::vector<uint8_t> area;
    // The one packet list becomes block 0. The file is read now, so it must still hold what the
    // write sent.
    ASSERT_TRUE(BuildEventBlockArea({EventsToPackets(LoadMacroEventsAt(macroFile))}, area));
    EXPECT_EQ(JoinedData(Only(frames, {CMD_WRITE_MACROS})), area);
}

void ExpectKeyFieldCatchesCtrlAThenAlt(CMainWnd& wnd, DuiLib::CControlUI* page, int n,
                                       const std::function<KeyInfo()>& currentKey) {
    const wchar_t* field = KeySetPanelNames::Of(KeyEdit::KeyboardText);
    ASSERT_TRUE(ClickIn(page, (L"key_" + std::to_wstring(n)).c_str()));
    ASSERT_TRUE(PickIn(page, KeySetPanelNames::Of(KeyCombo::Function), FuncKeyboard));
    ASSERT_TRUE(ClickIn(page, field));
    // Keys pressed before capture is on would miss the field, so wait for it.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wnd.IsKeyCaptureOn(); }, 1000));

    ASSERT_TRUE(SystemKeyDown(VK_LCONTROL));
    ASSERT_TRUE(SystemKeyDown('A'));
    ASSERT_TRUE(SystemKeyUp('A'));
    ASSERT_TRUE(SystemKeyUp(VK_LCONTROL));
    // Read after both keys are up: the caught combination must outlast their release.
    KeyInfo key = currentKey();
    EXPECT_EQ(key.Type, KeyTypeKeyboard);
    EXPECT_EQ(key.Param1, 0x01) << "Ctrl";
    EXPECT_EQ(key.Param2, 0x04) << "the usage of A";
    EXPECT_TRUE(InPage(page, Modifier(1)).selected);
    EXPECT_EQ(InPage(page, field).text, L"A");
    EXPECT_FALSE(wnd.IsEditIdle());

    // The new catch replaces the old one entirely: the text empties and Param2 returns to 0, with
    // no A left over.
    ASSERT_TRUE(SystemKeyPress(VK_RMENU));
    EXPECT_TRUE(InPage(page, Modifier(3)).selected) << "Alt";
    EXPECT_EQ(InPage(page, field).text, L"");
    key = currentKey();
    EXPECT_EQ(key.Type, KeyTypeKeyboard);
    EXPECT_EQ(key.Param1, 0x04) << "Alt, as the editor writes it";
    EXPECT_EQ(key.Param2, 0x00);
}

}  // namespace e2e
