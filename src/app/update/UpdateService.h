#pragma once
// Where the update service lives: a deployment setting, "BaseUrl" in DefaultData\UpdateService.config.
#include "base/DuiString.h"

// The base URL in force: the one set by SetUpdateServiceBaseUrl, else the deployment file's (empty when
// the file or the key is missing or not a string).
DuiLib::CDuiString GetUpdateServiceBaseUrl();

// Replaces the deployment file's value for this process (tests and the simulated program point the
// client at their own server); ClearUpdateServiceBaseUrl goes back to the file.
void SetUpdateServiceBaseUrl(const DuiLib::CDuiString& baseUrl);
void ClearUpdateServiceBaseUrl();

// http or https, plain printable ASCII, a host, and a path ending in "/api/". Anything else is never
// contacted.
bool IsUsableServiceBaseUrl(const DuiLib::CDuiString& baseUrl);

// The query URL for a usable base, else empty.
DuiLib::CDuiString UpdateQueryUrl();
