/*
 * Row numbers become file paths here: ProfileFile asks IdAt, which goes through List to
 * ProfileList.ini, and adds the folder and the ending, while SaveMacroKeyInFile changes a profile
 * file in place.
 */
#include "e2e/ProfileListFiles.h"

#include <utility>

#include "base/KeyInfo.h"
#include "e2e/DataFolders.h"
#include "panels/ProfileListFile.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileKeys.h"

namespace e2e {

ProfileListFiles::ProfileListFiles(std::wstring folder) : m_folder(std::move(folder)) {}

Json::Value ProfileListFiles::List() const { return ReadJsonFile(m_folder + L"ProfileList.ini"); }

int ProfileListFiles::Selected() const {
    const Json::Value selected = List()[ProfileListKey::ProfileSelect];
    // A value that is no integer, such as a string, counts as no selection too.
    return selected.isInt() ? selected.asInt() : -1;
}

std::wstring ProfileListFiles::IdAt(int index) const {
    const std::string id = List()[ProfileListKey::ProfileList][index][ProfileKey::ProfileUUID].asString();
    // Each byte is widened by itself, so the id has to be plain ASCII.
    return std::wstring(id.begin(), id.end());
}

std::wstring ProfileListFiles::ProfileFile(int index) const { return m_folder + IdAt(index) + L".Json"; }

::testing::AssertionResult SaveMacroKeyInFile(const std::wstring& file, int key, Json::Value* devices) {
    Json::Value profile = ReadJsonFile(file);
    // The key type fills the bits from 16 up and the lower 16 stay zero. Indexing creates entries
    // that are missing.
    profile[ProfileKey::Device][0][ProfileKey::KeyList][key][ProfileKey::Assignment] = KeyTypeMacro << 16;
    if (!CJsonFileHelper().SaveJsonFile(file.c_str(), profile))
        return ::testing::AssertionFailure() << "the profile file was not saved";
    *devices = profile[ProfileKey::Device];
    return ::testing::AssertionSuccess();
}

}  // namespace e2e
