#include "panels/ProfileListFile.h"

#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "base/TextConvert.h"

namespace {

Json::Value MakeEntry(const DuiLib::CDuiString& name, const std::string& id) {
    Json::Value entry(Json::objectValue);
    entry["profilename"] = WideToUtf8(name);
    entry["profileUUID"] = id;
    // Nothing reads the link keys, but every entry has always carried them.
    entry["profileislink"] = 0;
    entry["profilelinkmame"] = "";
    return entry;
}

}  // namespace

void CProfileListFile::Load(const std::wstring& path) {
    m_root = CJsonFileHelper().LoadJsonFile(path.c_str());
}

bool CProfileListFile::Save(const std::wstring& path) const {
    return CJsonFileHelper().SaveJsonFile(path.c_str(), m_root);
}

int CProfileListFile::Count() const { return static_cast<int>(JsonArraySize(m_root, "profilelist")); }

const Json::Value& CProfileListFile::Entry(int index) const {
    if (index < 0) return Json::Value::nullSingleton();
    return JsonElement(JsonMember(m_root, "profilelist"), static_cast<Json::ArrayIndex>(index));
}

DuiLib::CDuiString CProfileListFile::NameAt(int index) const {
    return JsonDuiString(Entry(index), "profilename");
}

std::string CProfileListFile::IdAt(int index) const { return JsonString(Entry(index), "profileUUID"); }

int CProfileListFile::Selected() const {
    const int selected = JsonInt(m_root, "profileselect", 0);
    return selected >= 0 && selected < Count() ? selected : 0;
}

Json::Value& CProfileListFile::EnsureList() {
    if (!m_root.isObject()) m_root = Json::Value(Json::objectValue);
    Json::Value& list = m_root["profilelist"];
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
    return static_cast<int>(list.size()) - 1;
}

bool CProfileListFile::Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    Json::Value removed;
    return EnsureList().removeIndex(static_cast<Json::ArrayIndex>(index), &removed);
}

void CProfileListFile::SetNameAt(int index, const DuiLib::CDuiString& name) {
    if (index < 0 || index >= Count()) return;
    Json::Value& entry = EnsureList()[static_cast<Json::ArrayIndex>(index)];
    if (!entry.isObject()) return;
    entry["profilename"] = WideToUtf8(name);
}

void CProfileListFile::SetSelected(int index) {
    EnsureList();
    m_root["profileselect"] = index;
}

bool CProfileListFile::HasId(const std::string& id) const {
    for (int i = 0; i < Count(); ++i) {
        if (IdAt(i) == id) return true;
    }
    return false;
}
