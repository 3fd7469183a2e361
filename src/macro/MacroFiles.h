#pragma once
// A device's macro folder: the list file "macro.config" and one "<Guid>.mac" file per macro.
#include <json/json.h>

#include <string>
#include <vector>

#include "macro/MacroEvent.h"
#include "profile/JsonFileHelper.h"

constexpr int MAX_MACRO_COUNT = 50;

struct MacroListEntry {
    std::wstring name;
    std::wstring guid;
};

enum class MacroListStatus {
    Loaded,      // the file held a list (possibly empty)
    Missing,     // no file or an empty one: an empty list
    Unreadable,  // the file is there but holds no usable document; it must not be overwritten
};

class CMacroFolder {
public:
    // folder ends with a path separator, as the device's user data folder does. An empty folder (the user
    // data folder could not be had) names no file: nothing is read and every save fails.
    explicit CMacroFolder(std::wstring folder);

    const std::wstring& Folder() const { return m_folder; }
    std::wstring ListPath() const;
    // Empty when the guid is not one plain file-name component, so nothing outside the folder is ever named.
    std::wstring MacroFilePath(const std::wstring& guid) const;

    // Entries of "MacroInfo" in order; an element without text members keeps empty texts.
    MacroListStatus LoadList(std::vector<MacroListEntry>& list) const;
    bool SaveList(const std::vector<MacroListEntry>& list) const;

    // The "Events" array of a macro file; empty for a missing, unreadable or foreign file.
    Json::Value LoadEvents(const std::wstring& guid) const;
    bool SaveMacroFile(const MacroListEntry& entry, const Json::Value& events) const;

    // The device form of one macro: the events of the macro at a list index, read once. Elements that are
    // not objects are skipped.
    std::vector<MacroEventPacket> LoadPackets(const std::vector<MacroListEntry>& list, int macroIndex) const;

    bool HasMacroFile(const std::wstring& guid) const;
    // The bytes of an imported file become the macro's file, or the macro's file is copied elsewhere as it
    // is, whatever its size, each through a temporary file; false when the target was not replaced.
    bool WriteMacroFileBytes(const std::wstring& guid, const std::string& bytes) const;
    bool CopyMacroFileTo(const std::wstring& guid, const std::wstring& target) const;

    // A time-stamped id that no entry of the list and no ".mac" file of the folder has yet.
    std::wstring MakeUnusedGuid(const std::vector<MacroListEntry>& list) const;
    // The list to change and write back. An unreadable list file is first copied aside and then counts as
    // empty; false (and nothing may be written) when that copy could not be made.
    bool LoadListForChange(std::vector<MacroListEntry>& list) const;

private:
    std::wstring m_folder;
};

constexpr int kMacroFileVersion = 64;

// The document of a macro file: its list entry, its events and the version.
Json::Value MakeMacroDocument(const MacroListEntry& entry, const Json::Value& events);
// Writes the macro file of the entry at any path (a save, or an export of a macro never saved).
bool SaveMacroFileAt(const std::wstring& path, const MacroListEntry& entry, const Json::Value& events);
// The "Events" of the macro file at any path; null when the file is missing or unreadable, an empty array
// when it has none.
Json::Value LoadMacroEventsAt(const std::wstring& path);
// Before a save replaces the macro file at path: a file that is there but holds no macro we can read (a
// broken or foreign document) is copied to its name plus ".bak". False when such a file could not be
// copied: it must then stay as it is.
bool KeepUnreadableMacroFile(const std::wstring& path);

// "macro_%d" with the smallest n from 1 whose name no entry has, ignoring case.
std::wstring NextMacroName(const std::vector<MacroListEntry>& list);
// True when an entry already has the name, ignoring case.
bool IsMacroNameTaken(const std::vector<MacroListEntry>& list, const std::wstring& name);
// An imported macro file must be an object with an "Events" array.
bool IsUsableMacroFile(const Json::Value& document);
// Converts every object element of an "Events" array.
std::vector<MacroEventPacket> EventsToPackets(const Json::Value& events);
