#include "panels/ProfileStore.h"

#include <windows.h>

#include <utility>

#include "base/DeviceKind.h"
#include "base/TextConvert.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFileName.h"
#include "profile/ProfileKeys.h"

using DuiLib::CDuiString;

namespace {

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsUsableId(const std::string& id) { return IsUsableProfileId(Utf8ToDuiString(id)); }

bool SaveThroughHelper(const std::wstring& path, const Json::Value& document) {
    return CJsonFileHelper().SaveJsonFile(path.c_str(), document);
}

}  // namespace

CProfileStore::CProfileStore() : m_write(SaveThroughHelper) {}

void CProfileStore::SetFileWriter(FileWriter writer) {
    m_write = writer ? std::move(writer) : SaveThroughHelper;
}

bool CProfileStore::SaveList(const CProfileListFile& list) const { return m_write(ListPath(), list.Root()); }

void CProfileStore::SetPaths(const CDuiString& folder, const CDuiString& templatePath) {
    m_folder = folder.str();
    m_template = templatePath.str();
}

std::wstring CProfileStore::ListPath() const { return m_folder + L"ProfileList.ini"; }

std::wstring CProfileStore::ProfilePath(const std::string& id) const {
    return ProfileFilePath(CDuiString(m_folder.c_str()), Utf8ToDuiString(id)).str();
}

Json::Value CProfileStore::LoadObject(const std::wstring& path) const {
    if (path.empty()) return Json::Value();
    Json::Value document = CJsonFileHelper().LoadJsonFile(path.c_str());
    return document.isObject() ? document : Json::Value();
}

std::string CProfileStore::MakeUnusedId(const CProfileListFile& list) const {
    const CJsonFileHelper files;
    std::string id = files.MakeTimeStampId();
    // Ids are times; a clock set back could repeat one that already names a profile.
    for (int tries = 0; tries < 1000 && (list.HasId(id) || FileExists(ProfilePath(id))); ++tries) {
        id = files.MakeTimeStampId();
    }
    return id;
}

bool CProfileStore::WriteProfile(const std::string& id, const CDuiString& name, Json::Value document) const {
    const std::wstring path = ProfilePath(id);
    if (path.empty() || !document.isObject()) return false;
    const CJsonFileHelper files;
    // A reset writes over the profile's file; one that could not be used as a profile goes aside first.
    Json::Value existing;
    if (LoadProfileDocument(files, path.c_str(), existing) == UserFileState::Unusable &&
        !KeepUserFileBackup(path.c_str()))
        return false;
    document[ProfileKey::ProfileName] = WideToUtf8(name);
    document[ProfileKey::ProfileUUID] = id;
    return m_write(path, document);
}

CProfileListFile CProfileStore::LoadOrCreateList() {
    CProfileListFile list;
    const std::wstring listPath = ListPath();
    const UserFileState state = list.Load(listPath);
    if (list.Count() > 0) return list;
    const std::string id = MakeUnusedId(list);
    const CDuiString name(L"profile1");
    list.Reset(name, id);
    // An unusable list stays on disk untouched unless its copy is safely aside; the combo then shows the
    // fresh list, and edits, which re-read the file, change nothing.
    if (state == UserFileState::Unusable && !KeepUserFileBackup(listPath.c_str())) return list;
    // The file before the list that names it, as in AppendEntry.
    WriteProfile(id, name, LoadObject(m_template));
    SaveList(list);
    return list;
}

std::string CProfileStore::StoreSelection(int index) {
    CProfileListFile list;
    list.Load(ListPath());
    if (index < 0 || index >= list.Count()) return std::string();
    list.SetSelected(index);
    SaveList(list);
    const std::string id = list.IdAt(index);
    return IsUsableId(id) ? id : std::string();
}

int CProfileStore::AppendEntry(const CDuiString& name, const Json::Value& document, bool select) {
    CProfileListFile list;
    list.Load(ListPath());
    // The combo mirrors the stored list: one that is gone or unreadable is neither written over nor
    // extended out of step with the combo, and an entry that did not reach the disk is not added.
    if (list.Count() == 0) return -1;
    const std::string id = MakeUnusedId(list);
    // The file goes first: a save stopped between the two leaves a file that no entry names, which nothing
    // shows, where an entry without its file would open as a default profile without name or id.
    if (!WriteProfile(id, name, document)) return -1;
    const int index = list.Append(name, id);
    if (select) list.SetSelected(index);
    if (SaveList(list)) return index;
    DeleteFileW(ProfilePath(id).c_str());
    return -1;
}

int CProfileStore::CreateFromTemplate(const CDuiString& name, bool select) {
    return AppendEntry(name, LoadObject(m_template), select);
}

int CProfileStore::CopyProfile(int sourceIndex, const CDuiString& name) {
    CProfileListFile list;
    list.Load(ListPath());
    if (sourceIndex < 0 || sourceIndex >= list.Count()) return -1;
    Json::Value document = LoadObject(ProfilePath(list.IdAt(sourceIndex)));
    if (document.isNull()) document = LoadObject(m_template);
    return AppendEntry(name, document, false);
}

int CProfileStore::ImportProfile(const std::wstring& path, const CDuiString& name) {
    const Json::Value document = LoadObject(path);
    if (document.isNull()) return -1;
    return AppendEntry(name, document, false);
}

int CProfileStore::DeleteProfile(int index) {
    CProfileListFile list;
    list.Load(ListPath());
    if (list.Count() < 2 || index < 0 || index >= list.Count()) return -1;
    const std::wstring file = ProfilePath(list.IdAt(index));
    list.Remove(index);
    const int selected = index > 0 ? index - 1 : 0;
    list.SetSelected(selected);
    // The file goes only once the list no longer names it; a failed write leaves list, file and combo whole.
    if (!SaveList(list)) return -1;
    if (!file.empty()) DeleteFileW(file.c_str());
    return selected;
}

bool CProfileStore::ExportProfile(int index, const std::wstring& path) {
    CProfileListFile list;
    list.Load(ListPath());
    if (index < 0 || index >= list.Count()) return false;
    const Json::Value document = LoadObject(ProfilePath(list.IdAt(index)));
    if (document.isNull()) return false;
    return m_write(path, document);
}

bool CProfileStore::ResetProfile(int index) {
    CProfileListFile list;
    list.Load(ListPath());
    if (index < 0 || index >= list.Count()) return false;
    const std::string id = list.IdAt(index);
    Json::Value document = LoadObject(m_template);
    if (document.isNull()) return false;
    if (m_kind == KindUsbHeadset) {
        // The user's own EQ presets survive a reset.
        const Json::Value current = LoadObject(ProfilePath(id));
        const Json::Value& from = JsonElement(JsonMember(current, ProfileKey::Device), 0);
        const bool hasTarget = JsonElement(JsonMember(document, ProfileKey::Device), 0).isObject();
        if (from.isObject() && hasTarget) {
            Json::Value& target = document[ProfileKey::Device][0];
            for (const char* key : {ProfileKey::CustomEQNameInfo, ProfileKey::CustomEQHzValueInfo}) {
                if (from.isMember(key)) target[key] = from[key];
            }
        }
    }
    return WriteProfile(id, list.NameAt(index), document);
}

bool CProfileStore::RenameProfile(int index, const CDuiString& name) {
    CProfileListFile list;
    list.Load(ListPath());
    if (index < 0 || index >= list.Count()) return false;
    list.SetNameAt(index, name);
    SaveList(list);
    const std::string id = list.IdAt(index);
    Json::Value document = LoadObject(ProfilePath(id));
    if (document.isNull()) return false;
    return WriteProfile(id, name, document);
}
