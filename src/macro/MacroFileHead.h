#pragma once
// The first steps of a macro file. The editor holds a bounded number of rows, and a file may hold far more
// than that: reading only as far as the rows it shows keeps the selection of such a macro quick.
#include <json/json.h>

#include <string>

struct MacroFileHead {
    // As LoadMacroEventsAt gives them (null for a missing or unreadable file), at most the limit.
    Json::Value events;
    // The file holds more steps than the limit, or more bytes than a whole read takes: what is shown is not
    // all of it, and writing the rows back would cut it.
    bool longer = false;
};

MacroFileHead LoadMacroFileHead(const std::wstring& path, Json::ArrayIndex limit);

// The whole file at path when it can be imported: an object with an "Events" array of at most maxEvents
// elements. A longer file is refused from its head alone, before anything parses the whole of it. False
// (and nothing read) otherwise.
bool ReadImportableMacro(const std::wstring& path, Json::ArrayIndex maxEvents, std::string& bytes);
