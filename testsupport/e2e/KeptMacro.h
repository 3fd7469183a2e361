#pragma once
// Macros on disk as an earlier run of the program left them, before the window starts.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "macro/MacroFiles.h"

namespace e2e {

// `count` key events, presses and releases in turn.
Json::Value KeyPressEvents(int count);
// One macro of `eventCount` key events in `folder` (made when missing) and in its list.
::testing::AssertionResult KeepMacro(const std::wstring& folder, const MacroListEntry& macro, int eventCount);

}  // namespace e2e
