#pragma once
// User files on disk: a file that exists but cannot be used as what it is (no JSON, or JSON of the wrong
// shape) is kept, and copied aside before anything writes over it.
#include <json/json.h>

#include "profile/JsonFileHelper.h"

enum class UserFileState { Missing, Unusable, Usable };

// Whether a parsed document has the shape its readers need.
using DocumentShape = bool (*)(const Json::Value& document);

// Reads the file; document holds whatever JSON it held (null when none), so a writer that must replace a
// wrongly shaped file can still keep its other members. Only a file known not to exist is missing.
UserFileState LoadUserDocument(const CJsonFileHelper& files, const wchar_t* path, DocumentShape isUsable,
                               Json::Value& document);

// A JSON object whose "Device", when present, is an array.
bool IsProfileDocument(const Json::Value& document);
UserFileState LoadProfileDocument(const CJsonFileHelper& files, const wchar_t* path, Json::Value& document);

// Copies the file to its name plus ".bak", replacing an older copy; true when the copy was made.
bool KeepUserFileBackup(const wchar_t* path);

// True when writing the document back to the file would reproduce its bytes exactly, so a write that only
// adds to the document loses nothing of the file.
bool IsFileInWrittenForm(const CJsonFileHelper& files, const wchar_t* path, const Json::Value& document);
