#pragma once
// The headset's audio settings over the library's stand-in beside the test (SDK\x64\vista\osConfLib.dll),
// a headset profile in a temporary folder, and optionally both panels built from their layouts in a paint
// manager without a window. The stand-in's own exports set the machine and read back its store and log.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "common/TempDir.h"
#include "dlls/osConfLib/OsConfLibStandIn.h"
#include "devices/audio/AudioMessageBox.h"
#include "devices/audio/HeadsetAudio.h"
#include "panels/MagicControlUI.h"
#include "panels/MagicControls.h"
#include "panels/PanelControls.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"
#include "profile/Hs9170Profiledata.h"
#include "ui/UILib.h"

namespace audiotest {

using testsupport::Identity;
using testsupport::StandIn;

inline const Identity kOutput = {0x10, 1, 0, 1};
inline const Identity kCapture = {0x20, 2, 0, 0};
inline const wchar_t kOutputText[] = L"16,1,0,1";
inline const wchar_t kCaptureText[] = L"32,2,0,0";

inline std::wstring ProgramFolder() { return GetProgramFolder().str(); }

// Calls of the log after the first `from`, and those with a given start.
std::vector<std::wstring> CallsFrom(const std::vector<std::wstring>& calls, size_t from);
std::vector<std::wstring> CallsStartingWith(const std::vector<std::wstring>& calls,
                                            const std::wstring& start);

// The boxes the audio set-up showed, in order.
std::vector<std::wstring>& ShownBoxes();

// A headset profile: EQ type 4, custom EQs "Bass", "Vocal", "Game" with tables 1.., 2.., 3.. (ten equal
// values each), microphone on at 75, monitor off at 40, voice effect off with type 2.
std::string HeadsetProfileText();

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Both panels from their layouts (or the given layout text holding them) under one root.
    void BuildPanels(const wchar_t* layout = nullptr);
    // The audio object set up with the stand-in beside the test.
    void Init() { audio->InitAudio(nullptr); }
    HeadsetSystemSetStages Stored();  // the stages as the saved profile file holds them
    void ReloadProfile(const std::string& text);

    CVoice9170ControlUI* voice = nullptr;
    CMagicControlUI* magic = nullptr;
    testsupport::TempDir dir;
    std::wstring profilePath;
    CHs9170Profiledata doc;
    int saves = 0;
    std::unique_ptr<CHeadsetAudio> audio;
    StandIn standIn;
    HMODULE module = nullptr;
    std::unique_ptr<testsupport::DetachedTree> tree;
    testsupport::NotifyRecorder notes;
};

}  // namespace audiotest
