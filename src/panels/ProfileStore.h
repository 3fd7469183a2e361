#pragma once
// The files behind the profile panel: "ProfileList.ini" and one profile file per entry in the device
// category's folder. Every operation re-reads the list from disk and writes it back whole, so the file stays
// the authority. Entry indexes are those of the combo items, which mirror the list.
#include <json/json.h>

#include <functional>
#include <string>

#include "panels/ProfileListFile.h"
#include "base/DuiString.h"

class CProfileStore {
public:
    // Every file the store writes (the list, profile files, exports) goes through one writer: by default
    // CJsonFileHelper::SaveJsonFile; tests put their own in its place to fail or watch single writes.
    using FileWriter = std::function<bool(const std::wstring& path, const Json::Value& document)>;

    CProfileStore();
    void SetFileWriter(FileWriter writer);

    void SetDeviceKind(int kind) { m_kind = kind; }
    void SetPaths(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& templatePath);

    std::wstring ListPath() const;
    // Folder + id + ".Json"; empty for an id that is not a plain file title.
    std::wstring ProfilePath(const std::string& id) const;

    // The list, created with one profile "profile1" (and its file from the template) when there is none.
    CProfileListFile LoadOrCreateList();
    // Stores the selection; the entry's id, empty when the index names no entry with a usable id.
    std::string StoreSelection(int index);

    // Each appends an entry and writes its file; the new entry's index, or -1 when nothing was added.
    int CreateFromTemplate(const DuiLib::CDuiString& name, bool select);
    int CopyProfile(int sourceIndex, const DuiLib::CDuiString& name);
    int ImportProfile(const std::wstring& path, const DuiLib::CDuiString& name);

    // The stored selection after the removal, or -1 when nothing was removed (fewer than two entries).
    int DeleteProfile(int index);
    bool ExportProfile(int index, const std::wstring& path);
    bool ResetProfile(int index);
    bool RenameProfile(int index, const DuiLib::CDuiString& name);

private:
    // A time-stamped id that no entry and no file in the folder has.
    std::string MakeUnusedId(const CProfileListFile& list) const;
    Json::Value LoadObject(const std::wstring& path) const;
    bool WriteProfile(const std::string& id, const DuiLib::CDuiString& name, Json::Value document) const;
    int AppendEntry(const DuiLib::CDuiString& name, const Json::Value& document, bool select);
    bool SaveList(const CProfileListFile& list) const;

    int m_kind = 0;
    std::wstring m_folder;
    std::wstring m_template;
    FileWriter m_write;
};
