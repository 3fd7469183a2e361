// The deployment file that names the service, and what a set base URL overrides.
#include <gtest/gtest.h>

#include <string>

#include "app/update/UpdateService.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"

namespace {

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
    void WriteConfig(const std::string& text) {
        testsupport::WriteBytes(temp.File(L"DefaultData\\UpdateService.config"), text);
    }
    testsupport::TempDir temp;
};

struct FileCase {
    const char* text;  // null: no file
    const wchar_t* baseUrl;
};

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
    for (const FileCase& c : kFileCases) {
        ::DeleteFileW(temp.File(L"DefaultData\\UpdateService.config").c_str());
        if (c.text) WriteConfig(c.text);
        EXPECT_STREQ(GetUpdateServiceBaseUrl(), c.baseUrl) << (c.text ? c.text : "(no file)");
    }
}

TEST_F(ServiceFileTest, SetBaseUrlStandsInUntilCleared) {
    WriteConfig("{ \"BaseUrl\" : \"https://service.example/api/\" }");
    SetUpdateServiceBaseUrl(L"http://127.0.0.1:1/api/");
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"http://127.0.0.1:1/api/");
    SetUpdateServiceBaseUrl(L"");
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"");
    ClearUpdateServiceBaseUrl();
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"https://service.example/api/");
}

TEST(ShippedServiceFileTest, NamesNoService) {
    SetProgramDataRoot(L"");
    ClearUpdateServiceBaseUrl();
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"");
    EXPECT_TRUE(UpdateQueryUrl().IsEmpty());
}

}  // namespace
