#pragma once
// A device's profile list and profile files as the program left them in the device's folder, read afresh at
// each call.
//
//   const e2e::ProfileListFiles files(app.UserFile(L"mouse\\"));
//   EXPECT_EQ(e2e::ReadJsonFile(files.ProfileFile(files.Selected()))[ProfileKey::ProfileName], "profile1");
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

namespace e2e {

class ProfileListFiles {
public:
    explicit ProfileListFiles(std::wstring folder);  // ending in a backslash
    Json::Value List() const;
    int Selected() const;  // -1 when the list names none
    std::wstring IdAt(int index) const;
    std::wstring ProfileFile(int index) const;

private:
    std::wstring m_folder;
};

// Key `key` of the first device in the profile file plays a macro, saved so; `devices` gets the file's
// device entries as saved.
::testing::AssertionResult SaveMacroKeyInFile(const std::wstring& file, int key, Json::Value* devices);

}  // namespace e2e
