#pragma once
// The program's data folders for an in-process test: the per-user local application-data folder and the
// program folder's "DefaultData" both live in a fresh temporary folder while the object lives. The
// default data is a copy of the built one (build/bin/DefaultData), so a test may spoil it freely.
#include <json/json.h>

#include <string>
#include <vector>

#include "common/TempDir.h"

namespace e2e {

class DataFolders {
public:
    DataFolders();
    ~DataFolders();  // the system's folders again
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

    // What stands for the local application-data folder, without a trailing backslash.
    std::wstring LocalAppData() const;
    // <local app data>\RX7KA Driver\, where every device keeps its folder.
    std::wstring ProductFolder() const;
    // A file under the product folder, e.g. L"mouse\\profile.Json".
    std::wstring UserFile(const std::wstring& relative) const;
    // The copy of the default data, ending in a backslash.
    std::wstring DefaultDataFolder() const;

    testsupport::TempDir temp;
};

// The files (not folders) directly in `folder`, by name, sorted.
std::vector<std::wstring> ListFiles(const std::wstring& folder);
bool FileExists(const std::wstring& path);
// The JSON document in a file; null when the file is missing, empty or not JSON.
Json::Value ReadJsonFile(const std::wstring& path);

}  // namespace e2e
