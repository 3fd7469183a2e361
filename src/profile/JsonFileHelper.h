#pragma once
// Reads and writes the program's JSON documents and makes the time-stamped ids that name profiles and macros.
#include <json/json.h>

#include <string>

#include "base/DuiString.h"

// Larger files are not ours; refusing them keeps a bad file from taking all memory.
constexpr long long kMaxJsonFileBytes = 64ll * 1024 * 1024;

class CJsonFileHelper {
public:
    // "%d_%02d_%02d_%02d_%02d_%02d_%03d" of the local time; never the same id twice in one process.
    std::string MakeTimeStampId() const;
    // The whole file, or empty when it cannot be opened or fully read.
    std::string ReadFileText(const wchar_t* path) const;
    // The bytes SaveJsonFile writes for the value: styled JSON, one more line end, CR LF line ends.
    std::string JsonFileText(const Json::Value& value) const;
    // Writes the value's file text through WriteFileThroughTemp; true when the target was replaced.
    bool SaveJsonFile(const wchar_t* path, const Json::Value& value) const;
    // Null for a missing, empty or unparsable file (strict JSON, comments allowed).
    Json::Value LoadJsonFile(const wchar_t* path) const;
    DuiLib::CDuiString GetFileTitle(const wchar_t* path) const;
};

// Writes the bytes to a temporary file of its own, newly created beside path, and renames that over path, so
// a target is either replaced whole or left as it was. No other file of the folder is touched, whatever its
// name; a failed write removes its temporary file. False when the target was not replaced.
bool WriteFileThroughTemp(const std::wstring& path, const std::string& bytes);
// Copies the source's bytes as they are, whatever its size, through WriteFileThroughTemp's temporary file
// and rename. A source that cannot be opened or read to its end leaves the target as it was; false then.
bool CopyFileThroughTemp(const std::wstring& source, const std::wstring& target);

// Parses strict JSON text (comments allowed); false and a null root when it is anything else.
bool ParseJsonText(const std::string& text, Json::Value& root);
