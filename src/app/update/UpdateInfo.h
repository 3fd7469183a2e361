#pragma once
// The update service's answer for one entry of the version list; the settings window keeps one per row.
#include <cstdint>

#include "base/DuiString.h"

// status values
inline constexpr int32_t kUpdateNone = 0;      // no usable reply
inline constexpr int32_t kUpdateOffered = 1;   // the service offers a newer version
inline constexpr int32_t kUpdateUpToDate = 7;  // nothing newer

// The name an answer carries when the request never left this machine.
inline constexpr const wchar_t* kNoLinkServer = L"NO_LINK_SERVER";

struct UpdateInfo {
    int32_t status = kUpdateNone;
    int32_t deviceId = 0;
    DuiLib::CDuiString name;
    DuiLib::CDuiString currentVersionText;
    DuiLib::CDuiString versionName;
    DuiLib::CDuiString serverVersionText;
    DuiLib::CDuiString downloadPath;
    DuiLib::CDuiString localFile;
};
