/*
 * Stores macros in a folder as one list file, which pairs names with ids, and one file of steps
 * per macro, named after its id. The folder object holds nothing but the folder text, so each call
 * builds its paths and reads the disk again. An empty folder or an unsuitable id gives an empty
 * path, which the loads treat as no data. A change to the list starts with LoadListForChange,
 * which backs up a list that cannot be read, and ends with SaveList. For the device, LoadPackets
 * picks a macro by its list position and turns its steps into packets.
 */
#include "macro/MacroFiles.h"

#include <windows.h>

#include <cwchar>

#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileFile.h"
#include "base/NameHelpers.h"
#include "base/TextConvert.h"

namespace {

const wchar_t kListFileName[] = L"macro.config";
const wchar_t kMacroFileExtension[] = L".mac";

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A directory of that name does not count as the file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring Utf8ToWide(const std::string& text) { return Utf8ToDuiString(text).str(); }

// The list file and the head of each macro file share these keys; LoadList reads the same ones
// back.
Json::Value EntryToJson(const MacroListEntry& entry) {
    Json::Value item(Json::objectValue);
    item["MacroName"] = WideToUtf8(entry.name.c_str());
    item["Guid"] = WideToUtf8(entry.guid.c_str());
    return item;
}

}  // namespace

CMacroFolder::CMacroFolder(std::wstring folder) : m_folder(std::move(folder)) {}

// Without a folder a bare file name would land wherever the process happens to run.
std::wstring CMacroFolder::ListPath() const {
    if (m_folder.empty()) return std::wstring();
    return m_folder + kListFileName;
}

std::wstring CMacroFolder::MacroFilePath(const std::wstring& guid) const {
    if (m_folder.empty() || !IsPlainFileName(guid)) return std::wstring();
    return m_folder + guid + kMacroFileExtension;
}

MacroListStatus CMacroFolder::LoadList(std::vector<MacroListEntry>& list) const {
    list.clear();
    CJsonFileHelper helper;
    const std::wstring path = ListPath();
    if (path.empty()) return MacroListStatus::Missing;
    const Json::Value document = helper.LoadJsonFile(path.c_str());
    if (document.isNull()) {
        // A null document does not tell why the load failed. A file that is absent or gives no
        // text counts as Missing, while text that did not parse is Unreadable, so that
        // LoadListForChange backs it up before it is replaced.
        if (!FileExists(path) || helper.ReadFileText(path.c_str()).empty()) return MacroListStatus::Missing;
        return MacroListStatus::Unreadable;
    }
    if (!document.isObject()) return MacroListStatus::Unreadable;
    const Json::Value& info = JsonMember(document, "MacroInfo");
    // A MacroInfo that is no array gives an empty list that still counts as Loaded. No item is
    // skipped, so list positions match those in the file.
    for (Json::ArrayIndex i = 0; info.isArray() && i < info.size(); ++i) {
        const Json::Value& item = info[i];
        list.push_back({Utf8ToWide(JsonString(item, "MacroName")), Utf8ToWide(JsonString(item, "Guid"))});
    }
    return MacroListStatus::Loaded;
}

bool CMacroFolder::SaveList(const std::vector<MacroListEntry>& list) const {
    Json::Value document(Json::objectValue);
    // info refers into document, so the entries appended below land in what is saved. The file is
    // written from this list alone; pass every entry, not just the changed ones.
    Json::Value& info = document["MacroInfo"] = Json::Value(Json::arrayValue);
    for (const MacroListEntry& entry : list) info.append(EntryToJson(entry));
    return CJsonFileHelper().SaveJsonFile(ListPath().c_str(), document);
}

Json::Value CMacroFolder::LoadEvents(const std::wstring& guid) const {
    const std::wstring path = MacroFilePath(guid);
    if (path.empty()) return Json::Value(Json::arrayValue);
    const Json::Value events = LoadMacroEventsAt(path);
    // The null that LoadMacroEventsAt gives for a failed load becomes an empty array here, so
    // callers can loop without a check.
    return events.isArray() ? events : Json::Value(Json::arrayValue);
}

bool CMacroFolder::SaveMacroFile(const MacroListEntry& entry, const Json::Value& events) const {
    return SaveMacroFileAt(MacroFilePath(entry.guid), entry, events);
}

bool CMacroFolder::HasMacroFile(const std::wstring& guid) const {
    const std::wstring path = MacroFilePath(guid);
    return !path.empty() && FileExists(path);
}

bool CMacroFolder::WriteMacroFileBytes(const std::wstring& guid, const std::string& bytes) const {
    // The bytes are written without being parsed here; ReadImportableMacro is the place that
    // checks an import.
    return WriteFileThroughTemp(MacroFilePath(guid), bytes);
}

bool CMacroFolder::CopyMacroFileTo(const std::wstring& guid, const std::wstring& target) const {
    const std::wstring source = MacroFilePath(guid);
    if (source.empty() || target.empty()) return false;
    return CopyFileThroughTemp(source, target);
}

bool SaveMacroFileAt(const std::wstring& path, const MacroListEntry& entry, const Json::Value& events) {
    if (path.empty()) return false;
    return CJsonFileHelper().SaveJsonFile(path.c_str(), MakeMacroDocument(entry, events));
}

Json::Value LoadMacroEventsAt(const std::wstring& path) {
    if (path.empty()) return Json::Value();
    const Json::Value document = CJsonFileHelper().LoadJsonFile(path.c_str());
    // Null is passed on so that a caller can tell a failed load from a macro without steps, which
    // gives an empty array.
    if (document.isNull()) return document;
    const Json::Value& events = JsonMember(document, "Events");
    return events.isArray() ? events : Json::Value(Json::arrayValue);
}

std::wstring CMacroFolder::MakeUnusedGuid(const std::vector<MacroListEntry>& list) const {
    const CJsonFileHelper files;
    auto taken = [&](const std::wstring& id) {
        for (const MacroListEntry& entry : list) {
            // Case is ignored because Windows file names normally ignore it: two ids differing
            // only in case would share one file.
            if (CompareStringOrdinal(entry.guid.c_str(), -1, id.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
        }
        const std::wstring path = MacroFilePath(id);
        // A macro file that no list entry mentions also blocks its id, so a new macro does not
        // overwrite it.
        return !path.empty() && FileExists(path);
    };
    std::wstring id = Utf8ToWide(files.MakeTimeStampId());
    // Ids are times; a clock set back could repeat one that already names a macro.
    for (int tries = 0; tries < 1000 && taken(id); ++tries) id = Utf8ToWide(files.MakeTimeStampId());
    return id;
}

bool CMacroFolder::LoadListForChange(std::vector<MacroListEntry>& list) const {
    // A missing list is fine to start from, but without a folder there is nowhere to save.
    if (LoadList(list) != MacroListStatus::Unreadable) return !ListPath().empty();
    list.clear();
    // False means the backup failed; the caller must then leave the list file as it is.
    return KeepUserFileBackup(ListPath().c_str());
}

bool KeepUnreadableMacroFile(const std::wstring& path) {
    Json::Value document;
    const UserFileState state =
        LoadUserDocument(CJsonFileHelper(), path.c_str(), IsUsableMacroFile, document);
    // The backup runs for an unusable file and no other. False means that it failed, so the file
    // must not be overwritten.
    return state != UserFileState::Unusable || KeepUserFileBackup(path.c_str());
}

Json::Value MakeMacroDocument(const MacroListEntry& entry, const Json::Value& events) {
    Json::Value document = EntryToJson(entry);
    // Writing an array in every case keeps the saved document acceptable to IsUsableMacroFile.
    document["Events"] = events.isArray() ? events : Json::Value(Json::arrayValue);
    document["Version"] = kMacroFileVersion;
    return document;
}

std::vector<MacroEventPacket> CMacroFolder::LoadPackets(const std::vector<MacroListEntry>& list,
                                                        int macroIndex) const {
    // An index outside the list, such as -1 for no selection, gives no packets.
    if (macroIndex < 0 || static_cast<size_t>(macroIndex) >= list.size()) return {};
    return EventsToPackets(LoadEvents(list[macroIndex].guid));
}

std::wstring NextMacroName(const std::vector<MacroListEntry>& list) {
    // At most list.size() numbers can be taken, so one of the first size + 1 is free.
    for (size_t n = 1;; ++n) {
        wchar_t name[32];
        swprintf(name, 32, L"macro_%u", static_cast<unsigned>(n));
        // Gaps are filled first: with macro_1 and macro_3 taken the result is macro_2.
        if (!IsMacroNameTaken(list, name)) return name;
    }
}

bool IsMacroNameTaken(const std::vector<MacroListEntry>& list, const std::wstring& name) {
    for (const MacroListEntry& entry : list) {
        // The ordinal comparison ignores case and does not depend on the user's language, so
        // Macro_1 blocks macro_1.
        if (CompareStringOrdinal(entry.name.c_str(), -1, name.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
    }
    return false;
}

bool IsUsableMacroFile(const Json::Value& document) {
    // Just the outer shape is tested; the elements of the array may still be of any type.
    return document.isObject() && JsonIsArray(document, "Events");
}

std::vector<MacroEventPacket> EventsToPackets(const Json::Value& events) {
    std::vector<MacroEventPacket> packets;
    if (!events.isArray()) return packets;
    packets.reserve(events.size());
    for (Json::ArrayIndex i = 0; i < events.size(); ++i) {
        // Elements that are not objects are dropped, so packet positions can differ from step
        // positions: five elements with one bare number among them give four packets.
        if (!events[i].isObject()) continue;
        MacroEventPacket packet;
        // The packet starts uninitialised, and this call sets all four bytes. Its result is always
        // true, so it is not tested.
        MacroEventToPacket(events[i], packet.bytes);
        packets.push_back(packet);
    }
    return packets;
}
