#pragma once
// Profile files on disk: a file that exists but cannot be read as a profile is kept, and copied aside
// before anything writes over it.
#include <json/json.h>

#include "profile/JsonFileHelper.h"

enum class ProfileFileState { Missing, Unusable, Usable };

// Usable means a JSON object whose "Device", when present, is an array; document is null otherwise.
ProfileFileState LoadProfileDocument(const CJsonFileHelper& files, const wchar_t* path,
                                     Json::Value& document);

// Copies the file to its name plus ".bak", replacing an older copy; true when the copy was made.
bool KeepProfileBackup(const wchar_t* path);
