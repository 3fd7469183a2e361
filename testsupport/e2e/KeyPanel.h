#pragma once
// The key panel of the keyboard's and the mouse's pages as their tests meet it: a key's value as the
// profile file keeps it, the key table a write sends, and the key field catching keys from the system's
// input. The panel's controls are named by KeySetPanelNames (panels/KeySetControls.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/KeyInfo.h"
#include "e2e/DeviceFrames.h"

class CMainWnd;
namespace DuiLib {
class CControlUI;
}

namespace e2e {

// "media_play" (usage 0x00CD), the second item of the skin's media combo.
constexpr int kMediaPlayItem = 1;
constexpr uint16_t kMediaPlayUsage = 0x00CD;
// The first item of the play-mode combo: the macro plays once.
constexpr int kFirstPlayMode = 0;
// The three bytes a key table gives a key that plays "media_play".
inline std::vector<uint8_t> MediaPlayEntry() {
    return {KeyTypeMedia, kMediaPlayUsage & 0xFF, kMediaPlayUsage >> 8};
}

// A key's value as the profile file's "Assignment" word holds it.
inline int AssignmentWord(const KeyInfo& key) { return key.Type << 16 | key.Param1 << 8 | key.Param2; }
// Commands in order, the chunks of one command folded into one.
std::vector<uint8_t> Collapsed(std::vector<uint8_t> commands);
// Whether a written key table is the device's own `layout` (cut or padded to the written length) with
// device key `deviceKey` holding `entry` (its type and two parameter bytes) and nothing else changed.
::testing::AssertionResult IsLayoutWithKey(const std::vector<uint8_t>& written, std::vector<uint8_t> layout,
                                           int deviceKey, const std::vector<uint8_t>& entry);

// A write of a key page whose keys play the one macro in `macroFile`: the macro area, that macro's
// events as block 0, goes out in a transfer of its own before the key table's. Fails fatally.
void ExpectMacroAreaThenKeyTable(const std::vector<DeviceFrame>& frames, const std::wstring& macroFile);

// On the shown key page of `page`: key `n` clicked, the keyboard function picked and the key field
// clicked; then Ctrl with A, pressed through the system's input, is caught as Ctrl+A, and a right Alt
// alone as Alt with no key. The edit stays open all along. Fails fatally: call it through
// ASSERT_NO_FATAL_FAILURE.
void ExpectKeyFieldCatchesCtrlAThenAlt(CMainWnd& wnd, DuiLib::CControlUI* page, int n,
                                       const std::function<KeyInfo()>& currentKey);

}  // namespace e2e
