/*
 * Keeps the profile list as a JSON document in memory and reads and edits its entries by index.
 * Load fills m_root, and the methods that change it go through EnsureList, so Reset and Append
 * also work when nothing usable was loaded. Edits stay in m_root, as nothing here writes a file.
 */
#include "panels/ProfileListFile.h"

#include "base/TextConvert.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileKeys.h"

namespace {

Json::Value MakeEntry(const DuiLib::CDuiString& name, const std::string& id) {
    Json::Value entry(Json::objectValue);
    entry[ProfileKey::ProfileName] = WideToUtf8(name);
    entry[ProfileKey::ProfileUUID] = id;
    // Nothing reads the link keys, but every entry has always carried them.
    entry[ProfileListKey::ProfileIsLink] = 0;
    entry[ProfileListKey::ProfileLinkName] = "";
    return entry;
}

}  // namespace

bool IsProfileListDocument(const Json::Value& document) {
    if (!document.isObject()) return false;
    const Json::Value& list = JsonMember(document, ProfileListKey::ProfileList);
    // A null list is accepted as one without entries, and EnsureList later turns it into an array.
    // A string or an object in its place makes the document unusable.
    return list.isNull() || list.isArray();
}

UserFileState CProfileListFile::Load(const std::wstring& path) {
    const UserFileState state =
        LoadUserDocument(CJsonFileHelper(), path.c_str(), IsProfileListDocument, m_root);
    // Content that was not accepted is dropped, so the getters cannot read from it; the caller
    // learns the reason from the returned state.
    if (state != UserFileState::Usable) m_root = Json::Value();
    return state;
}

int CProfileListFile::Count() const {
    return static_cast<int>(JsonArraySize(m_root, ProfileListKey::ProfileList));
}

const Json::Value& CProfileListFile::Entry(int index) const {
    // A negative index must stop here, since the cast to the unsigned ArrayIndex would turn -1
    // into a huge position.
    if (index < 0) return Json::Value::nullSingleton();
    return JsonElement(JsonMember(m_root, ProfileListKey::ProfileList), static_cast<Json::ArrayIndex>(index));
}

DuiLib::CDuiString CProfileListFile::NameAt(int index) const {
    return JsonDuiString(Entry(index), ProfileKey::ProfileName);
}

std::string CProfileListFile::IdAt(int index) const {
    return JsonString(Entry(index), ProfileKey::ProfileUUID);
}

int CProfileListFile::Selected() const {
    const int selected = JsonInt(m_root, ProfileListKey::ProfileSelect, 0);
    // With three entries a stored 3 gives 0. An empty list gives 0 as well, so check Count before
    // using it as an entry.
    return selected >= 0 && selected < Count() ? selected : 0;
}

Json::Value& CProfileListFile::EnsureList() {
    if (!m_root.isObject()) m_root = Json::Value(Json::objectValue);
    Json::Value& list = m_root[ProfileListKey::ProfileList];
    if (!list.isArray()) list = Json::Value(Json::arrayValue);
    return list;
}

void CProfileListFile::Reset(const DuiLib::CDuiString& name, const std::string& id) {
    Json::Value& list = EnsureList();
    list.clear();
    list.append(MakeEntry(name, id));
    SetSelected(0);
}

int CProfileListFile::Append(const DuiLib::CDuiString& name, const std::string& id) {
    Json::Value& list = EnsureList();
    list.append(MakeEntry(name, id));
    // The new entry's index: a list that grows from three entries to four returns 3.
    return static_cast<int>(list.size()) - 1;
}

bool CProfileListFile::Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    Json::Value removed;
    // Later entries move down by one. The stored selection is not adjusted, so the caller has to
    // set it.
    return EnsureList().removeIndex(static_cast<Json::ArrayIndex>(index), &removed);
}

void CProfileListFile::SetNameAt(int index, const DuiLib::CDuiString& name) {
    if (index < 0 || index >= Count()) return;
    Json::Value& entry = EnsureList()[static_cast<Json::ArrayIndex>(index)];
    // JsonCpp cannot set a key on a value such as a number or string, so an entry of that sort is
    // left unchanged.
    if (!entry.isObject()) return;
    entry[ProfileKey::ProfileName] = WideToUtf8(name);
}

void CProfileListFile::SetSelected(int index) {
    // Called for its side effect: m_root must be an object before a key can be set on it. The
    // index is stored unchecked, and Selected does the range check when reading.
    EnsureList();
    m_root[ProfileListKey::ProfileSelect] = index;
}

bool CProfileListFile::HasId(const std::string& id) const {
    for (int i = 0; i < Count(); ++i) {
        if (IdAt(i) == id) return true;
    }
    return false;
}
