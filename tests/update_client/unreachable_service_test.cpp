// A service that cannot be reached, and base URLs the client refuses to contact.
#include <windows.h>
#include <winhttp.h>

#include <gtest/gtest.h>

#include <string>

#include "UpdateServerFixture.h"
#include "app/update/HttpClient.h"
#include "app/update/UpdateClient.h"
#include "app/update/UpdateService.h"

namespace {

// Checks that a query which cannot reach a service answers with kNoLinkServer, and which base URLs
// are turned away before any connection is tried. A closed port exercises the failed connection
// and its WinHTTP error. The table of URL forms runs against a live server, so its request count
// shows whether a refused URL was contacted after all. Tests without the fixture clear the base
// URL they set.
TEST(UnreachableServiceTest, NothingListeningMeansNoLink) {
    SetUpdateServiceBaseUrl(httptest::HttpTestServer::UnreachableBaseUrl().c_str());
    const UpdateInfo info = QueryUpdateInfo(L"K", 0x0102, 1);
    ClearUpdateServiceBaseUrl();
    EXPECT_STREQ(info.name, kNoLinkServer);
    EXPECT_EQ(info.status, kUpdateNone);
    EXPECT_TRUE(info.currentVersionText.IsEmpty());
    EXPECT_TRUE(info.serverVersionText.IsEmpty());
    EXPECT_EQ(GetHttpLastError(), ERROR_WINHTTP_CANNOT_CONNECT);
}

struct BaseUrlCase {
    const wchar_t* url;
    bool usable;
};

// A usable base has an http or https scheme in either case, a host, and a path ending in
// lower-case "/api/". The query and fragment cases end in "/api/" too and are still refused, so
// checking the ending alone is not enough.
const BaseUrlCase kBaseUrlCases[] = {
    {L"http://127.0.0.1:%PORT%/api/", true},
    {L"HTTP://127.0.0.1:%PORT%/api/", true},
    {L"http://127.0.0.1:%PORT%/v1/api/", true},
    {L"", false},
    {L"http://127.0.0.1:%PORT%/api", false},
    {L"http://127.0.0.1:%PORT%/", false},
    {L"http://127.0.0.1:%PORT%/API/", false},
    {L"ftp://127.0.0.1:%PORT%/api/", false},
    {L"127.0.0.1:%PORT%/api/", false},
    {L"http:///api/", false},
    {L"http://127.0.0.1:%PORT%/a pi/api/", false},
    {L"http://127.0.0.1:%PORT%/\u00E4/api/", false},
    {L"http://127.0.0.1:%PORT%/api/?x=/api/", false},
    {L"http://127.0.0.1:%PORT%/api/#/api/", false},
    {L"http://127.0.0.1:%PORT%/api/\r\n", false},
};

// The table is fixed before the server has its port, so the six characters of "%PORT%" are
// replaced at run time. Patterns without it, such as the empty URL, come back unchanged.
std::wstring WithPort(const wchar_t* pattern, uint16_t port) {
    std::wstring url = pattern;
    const size_t at = url.find(L"%PORT%");
    if (at != std::wstring::npos) url.replace(at, 6, std::to_wstring(port));
    return url;
}

class BaseUrlFormTest : public UpdateServerTest, public ::testing::WithParamInterface<BaseUrlCase> {};

TEST_P(BaseUrlFormTest, OnlyTheServiceFormIsContacted) {
    const BaseUrlCase& c = GetParam();
    const std::wstring url = WithPort(c.url, server.Port());
    SetUpdateServiceBaseUrl(url.c_str());
    server.SetDefaultReply(Json(R"({"name":"M","version":"0200"})"));
    EXPECT_EQ(IsUsableServiceBaseUrl(url.c_str()), c.usable);
    // Plants a stale error, so the zero expected for a refused URL proves a reset.
    SetHttpLastError(12029);
    const UpdateInfo info = QueryUpdateInfo(L"K", 0x0102, 1);
    if (c.usable) {
        EXPECT_STREQ(info.name, L"M");
        // Fatal on a mismatch, because the next line indexes the first request.
        ASSERT_EQ(server.RequestCount(), 1u);
        EXPECT_NE(server.Requests()[0].requestLine.find("/api/updates "), std::string::npos);
    } else {
        EXPECT_STREQ(info.name, kNoLinkServer);
        EXPECT_EQ(info.status, kUpdateNone);
        EXPECT_EQ(server.RequestCount(), 0u);
        // The settings are reset by every query, one that sends nothing included.
        EXPECT_EQ(GetHttpLastError(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, BaseUrlFormTest, ::testing::ValuesIn(kBaseUrlCases));

TEST(UpdateQueryUrlTest, BaseFollowedByTheQueryName) {
    SetUpdateServiceBaseUrl(L"https://service.example/api/");
    EXPECT_STREQ(UpdateQueryUrl(), L"https://service.example/api/updates");
    SetUpdateServiceBaseUrl(L"https://service.example/");
    EXPECT_TRUE(UpdateQueryUrl().IsEmpty());
    ClearUpdateServiceBaseUrl();
}

TEST(UpdateQueryUrlTest, OverlongBaseIsRefused) {
    // 9 + 1400 + 5 = 1414 characters, well formed otherwise, so only the length can refuse it.
    const std::wstring longPath = L"http://h/" + std::wstring(1400, L'a') + L"/api/";
    EXPECT_FALSE(IsUsableServiceBaseUrl(longPath.c_str()));
}

}  // namespace
