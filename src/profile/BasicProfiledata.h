#pragma once
// The in-memory profile document of one device: its entry in the current profile file, the default profile
// that fills a missing entry, the user's light configuration and the steps of custom light modes.
#include <json/json.h>

#include <vector>

#include "base/KeyInfo.h"
#include "base/DuiString.h"
#include "profile/JsonFileHelper.h"
#include "profile/LedEffectStep.h"
#include "profile/LightListEntry.h"
#include "profile/LightSettings.h"

class CBasicProfiledata {
public:
    CBasicProfiledata();

    virtual void SaveProfile();
    virtual void WriteDeviceEntry(const Json::Value& entry, const DuiLib::CDuiString& path);
    virtual void SaveOtherProfile(const DuiLib::CDuiString& path);
    virtual void WriteProfileFile(const Json::Value& document, const DuiLib::CDuiString& path);

    void SetProfilePath(const DuiLib::CDuiString& path);
    // No profile file: loads give the default entry and saves write nowhere, so a profile that cannot be
    // opened never lands in the file of the one used before.
    void ClearProfilePath() { m_profilePath.Empty(); }
    DuiLib::CDuiString GetProfilePath() const { return m_profilePath; }
    void SetDefaultProfilePath(const DuiLib::CDuiString& path);
    void SetLightConfigPath(const DuiLib::CDuiString& path) { m_lightConfigPath = path; }
    DuiLib::CDuiString GetLightConfigPath() const { return m_lightConfigPath; }
    void SetDeviceIndex(int index);
    // Folder (ending in a backslash) of the ".light" effect files; the program folder unless set.
    void SetEffectFolder(const DuiLib::CDuiString& folder) { m_effectFolder = folder; }

    Json::Value LoadProfile(const DuiLib::CDuiString& path);
    Json::Value LoadOtherProfile(const DuiLib::CDuiString& path);
    Json::Value LoadLightConfig(const DuiLib::CDuiString& path);

    LightSettings GetLightInfo();
    void SetLightInfo(LightSettings settings);
    std::vector<LightListEntry> GetLightList();
    std::vector<LedEffectStep> GetLedEffectSteps();

    std::vector<KeyAssignment> GetKeyList();
    std::vector<KeyAssignment> GetOtherKeyList();
    void SetKeyList(const std::vector<KeyAssignment>& keys);
    void SetOtherKeyList(const std::vector<KeyAssignment>& keys);

protected:
    Json::Value LoadEntry(const DuiLib::CDuiString& path);
    Json::Value LoadDefaultEntry() const;
    Json::Value EntryOf(const Json::Value& document) const;
    // Sets the device's element of "Device", making the document an object and "Device" an array first.
    void PutEntry(Json::Value& document, const Json::Value& entry) const;
    DuiLib::CDuiString EffectFilePath(const DuiLib::CDuiString& name) const;

    DuiLib::CDuiString m_profilePath;
    DuiLib::CDuiString m_defaultProfilePath;
    int m_customModeBase = 0;
    LightSettings m_lightSettings{};
    LightSettings m_lightFallback{};
    std::vector<LightListEntry> m_lightList;
    Json::Value m_currentEntry;
    CJsonFileHelper m_jsonFile;
    Json::Value m_otherEntry;
    DuiLib::CDuiString m_lightConfigPath;
    std::vector<LedEffectStep> m_effectSteps;
    Json::Value m_lightConfig;
    std::vector<KeyAssignment> m_keyList;
    std::vector<KeyAssignment> m_otherKeyList;
    int m_deviceIndex = 0;
    DuiLib::CDuiString m_effectFolder;
};
