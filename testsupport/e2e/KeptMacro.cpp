/*
 * Writes a macro to disk through the program's own list and file writers, so a test can start with
 * it already there. KeepMacro makes the folders, then the list, then the macro file with events
 * from KeyPressEvents.
 */
#include "e2e/KeptMacro.h"

#include <windows.h>

namespace e2e {

Json::Value KeyPressEvents(int count) {
    Json::Value events(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value event;
        event["Type"] = 10;
        event["Button"] = 0x04;
        // Even indexes press and odd ones release, so an odd count ends with the key still down.
        event["Action"] = i % 2 == 0 ? "down" : "up";
        event["Delay"] = 10;
        events.append(event);
    }
    return events;
}

::testing::AssertionResult KeepMacro(const std::wstring& folder, const MacroListEntry& macro,
                                     int eventCount) {
    // The search starts past a drive root such as "C:\". Only parts followed by a backslash are
    // made: "C:\a\b\" gives C:\a, then C:\a\b.
    for (size_t end = folder.find(L'\\', 3); end != std::wstring::npos; end = folder.find(L'\\', end + 1))
        ::CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
    const CMacroFolder macros(folder);
    if (!macros.SaveList({macro})) return ::testing::AssertionFailure() << "the macro list was not saved";
    if (!SaveMacroFileAt(macros.MacroFilePath(macro.guid), macro, KeyPressEvents(eventCount)))
        return ::testing::AssertionFailure() << "the macro file was not saved";
    return ::testing::AssertionSuccess();
}

}  // namespace e2e
