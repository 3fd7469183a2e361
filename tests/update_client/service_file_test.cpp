// The deployment file that names the service, and what a set base URL overrides.
#include <gtest/gtest.h>

#include <string>

#include "app/update/UpdateClient.h"
#include "app/update/UpdateService.h"
#include "app/update/UpdateWireNames.h"
#include "base/TextConvert.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "http/HttpTestServer.h"

namespace {

// Checks where the service's base URL comes from: the deployment file below the program data root,
// or a base URL set in code, which hides the file until it is cleared. The fixture points the root
// at a temporary folder, so its tests write their own file and read it back through
// GetUpdateServiceBaseUrl or a whole query. Root and override outlive a test object, hence the
// resets before and after each test.
class ServiceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearUpdateServiceBaseUrl();
        ::CreateDirectoryW(temp.File(L"DefaultData").c_str(), nullptr);
        SetProgramDataRoot((temp.Path() + L"\\").c_str());
    }
    void TearDown() override {
        SetProgramDataRoot(L"");
        ClearUpdateServiceBaseUrl();
    }
    void WriteConfig(const std::string& text) { testsupport::WriteBytes(ConfigPath(), text); }
    std::wstring ConfigPath() const {
        return temp.File(std::wstring(L"DefaultData\\") + UpdateServiceFile::FileName);
    }
    testsupport::TempDir temp;
};

struct FileCase {
    const char* text;  // null: no file
    const wchar_t* baseUrl;
};

// Only a string under "BaseUrl" in a complete top-level object counts. A number, an array, another
// key, an outer array or a missing closing brace all read as an empty URL, the same as no file.
const FileCase kFileCases[] = {
    {nullptr, L""},
    {"{ \"BaseUrl\" : \"\" }", L""},
    {"{ \"BaseUrl\" : \"https://service.example/api/\" }", L"https://service.example/api/"},
    {"{ \"BaseUrl\" : 17 }", L""},
    {"{ \"BaseUrl\" : [\"https://service.example/api/\"] }", L""},
    {"{ \"Other\" : \"https://service.example/api/\" }", L""},
    {"[\"https://service.example/api/\"]", L""},
    {"{ \"BaseUrl\" : \"https://service.example/api/\" ", L""},
};

TEST_F(ServiceFileTest, BaseUrlReadWithItsType) {
    // Nothing is cleared between cases, so this also needs each call to read the file afresh.
    for (const FileCase& c : kFileCases) {
        ::DeleteFileW(ConfigPath().c_str());
        if (c.text) WriteConfig(c.text);
        EXPECT_STREQ(GetUpdateServiceBaseUrl(), c.baseUrl) << (c.text ? c.text : "(no file)");
    }
}

TEST_F(ServiceFileTest, SetBaseUrlStandsInUntilCleared) {
    WriteConfig("{ \"BaseUrl\" : \"https://service.example/api/\" }");
    SetUpdateServiceBaseUrl(L"http://127.0.0.1:1/api/");
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"http://127.0.0.1:1/api/");
    // An empty URL still counts as set: it hides the file's URL instead of falling back to it.
    SetUpdateServiceBaseUrl(L"");
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"");
    ClearUpdateServiceBaseUrl();
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"https://service.example/api/");
}

TEST_F(ServiceFileTest, QueryGoesWhereTheFileSays) {
    httptest::HttpTestServer server;
    ASSERT_TRUE(server.Start());
    httptest::ScriptedReply reply;
    reply.body = R"({"name":"from file","version":"0200"})";
    server.SetDefaultReply(reply);
    WriteConfig("{ \"BaseUrl\" : \"" + WideToUtf8(server.BaseUrl().c_str()) + "\" }");
    const UpdateInfo info = QueryUpdateInfo(L"K", 0x0100, 1);
    EXPECT_STREQ(info.name, L"from file");
    EXPECT_EQ(info.status, kUpdateOffered);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// Runs without the fixture, so it resets root and override itself before reading the program's own
// file.
TEST(ShippedServiceFileTest, NamesNoService) {
    SetProgramDataRoot(L"");
    ClearUpdateServiceBaseUrl();
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"");
    EXPECT_TRUE(UpdateQueryUrl().IsEmpty());
    EXPECT_STREQ(QueryUpdateInfo(L"K", 1, 1).name, kNoLinkServer);
}

}  // namespace
