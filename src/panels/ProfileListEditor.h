#pragma once
// The profile bar's logic: keeps the combo and "ProfileList.ini" in the same order and names, creates,
// copies, imports, deletes, renames, exports and resets profiles.
#include <json/json.h>

#include <string>

#include "panels/ProfileControls.h"
#include "panels/ProfileNaming.h"
#include "panels/ProfileStore.h"

// NewProfile refuses to add a profile once the combo holds this many.
constexpr int MaxNewProfiles = 50;

enum RenameResult { RenameTaken = 0, RenameDone = 1, RenameBlank = 2 };

class CProfileListEditor {
public:
    explicit CProfileListEditor(IProfileControls& controls) : m_controls(controls) {}

    void SetDeviceKind(int kind) { m_store.SetDeviceKind(kind); }
    void SetProfilePaths(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& templatePath) {
        m_store.SetPaths(folder, templatePath);
    }

    // Creates the first profile when there is none, fills the combo and selects the stored profile.
    void InitProfileList();
    void SelectProfile(int index, bool notify);
    DuiLib::CDuiString GetCurrentProfileUUID() const { return m_currentId; }

    int GetProfileCount();
    // Valid after GetProfileCount; empty for an index or id that names no file.
    DuiLib::CDuiString GetProfileFilePath(int index) const;

    void NewProfile();
    void CopyProfile();
    void DeleteProfile();
    void ImportProfile(const DuiLib::CDuiString& path);
    void ExportProfile(const DuiLib::CDuiString& path);
    void ResetProfile();
    int RenameProfile(const DuiLib::CDuiString& name);

    const CProfileStore& Store() const { return m_store; }

private:
    ProfileNames ItemNames() const;

    IProfileControls& m_controls;
    CProfileStore m_store;
    DuiLib::CDuiString m_currentId;
    CProfileListFile m_countCache;
};
