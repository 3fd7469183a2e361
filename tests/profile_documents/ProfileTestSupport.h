/*
 * Places fixture files in a test's own folder and reads files or text back as JSON, so that the
 * tests compare parsed values and never change the originals.
 */
#pragma once
// Fixture files and JSON checks shared by the profile document tests.
#include <json/json.h>
#include <windows.h>

#include <string>

#include "common/TempDir.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileKeys.h"
#include "base/DuiString.h"

namespace profiletest {

// Widens the path one char at a time, which is right for ASCII names only.
inline std::wstring FixturePath(const std::string& name) {
    const std::string path = std::string(RX7KA_TEST_DIR) + "/fixtures/" + name;
    return std::wstring(path.begin(), path.end());
}

inline std::string FixtureText(const std::string& name) { return testsupport::ReadBytes(FixturePath(name)); }

// Copies a hand-written fixture into the test folder under its own name (or another).
inline std::wstring PlaceFixture(const testsupport::TempDir& dir, const std::string& name,
                                 const std::wstring& as = std::wstring()) {
    const std::wstring target = dir.File(as.empty() ? std::wstring(name.begin(), name.end()) : as);
    testsupport::WriteBytes(target, FixtureText(name));
    return target;
}

// Nothing here reports a parse that fails, so the caller's own check of the value has to catch it.
inline Json::Value ReadJson(const std::wstring& path) {
    Json::Value root;
    ParseJsonText(testsupport::ReadBytes(path), root);
    return root;
}

inline Json::Value ParseJson(const std::string& text) {
    Json::Value root;
    ParseJsonText(text, root);
    return root;
}

inline bool FileExists(const std::wstring& path) {
    // True for a folder as well as for a file.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline DuiLib::CDuiString Dui(const std::wstring& text) { return DuiLib::CDuiString(text); }

}  // namespace profiletest
