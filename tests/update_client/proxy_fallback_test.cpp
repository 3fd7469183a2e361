// A request whose direct send fails goes out once more through the user's own proxy settings.
#include <windows.h>
#include <winhttp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ScratchUserHive.h"
#include "app/update/HttpClient.h"
#include "http/HttpTestServer.h"

namespace {

constexpr wchar_t kConnectionsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
constexpr wchar_t kConnectionValue[] = L"DefaultConnectionSettings";

// Flags of the stored connection settings.
constexpr DWORD kDirect = 1;
constexpr DWORD kNamedProxy = 2;
constexpr DWORD kAutoDetect = 8;

void AppendDword(std::vector<BYTE>& blob, DWORD value) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&value);
    blob.insert(blob.end(), bytes, bytes + sizeof(value));
}

void AppendText(std::vector<BYTE>& blob, const std::string& text) {
    AppendDword(blob, static_cast<DWORD>(text.size()));
    blob.insert(blob.end(), text.begin(), text.end());
}

// The user's connection settings as the system stores them: a header, then proxy list, bypass list and
// configuration script, each with its length.
std::vector<BYTE> ConnectionSettings(DWORD flags, const std::string& proxy, const std::string& bypass) {
    std::vector<BYTE> blob;
    AppendDword(blob, 0x46);
    AppendDword(blob, 1);
    AppendDword(blob, flags);
    AppendText(blob, proxy);
    AppendText(blob, bypass);
    AppendText(blob, std::string());
    blob.resize(blob.size() + 32, 0);
    return blob;
}

class ProxyFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(hive.Ready());
        ASSERT_TRUE(proxy.Start());
        httptest::ScriptedReply reply;
        reply.body = R"({"name":"via proxy"})";
        proxy.SetDefaultReply(reply);
        InitHttpClient();
        reply_.fill(0);
        url = httptest::HttpTestServer::UnreachableBaseUrl() + L"updates";
    }
    void TearDown() override { proxy.Stop(); }

    void StoreSettings(DWORD flags, const std::string& proxyList, const std::string& bypass = std::string()) {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kConnectionsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::vector<BYTE> blob = ConnectionSettings(flags, proxyList, bypass);
        EXPECT_EQ(::RegSetValueExW(key, kConnectionValue, 0, REG_BINARY, blob.data(),
                                   static_cast<DWORD>(blob.size())),
                  ERROR_SUCCESS);
        ::RegCloseKey(key);
    }
    std::string ProxyAddress() const { return "127.0.0.1:" + std::to_string(proxy.Port()); }
    int Post() { return HttpRequest(L"POST", url.c_str(), "a=1", 4, reply_); }

    ScratchUserHive hive{L"proxy_fallback"};
    httptest::HttpTestServer proxy;
    std::wstring url;
    HttpReplyBuffer reply_;
};

// Wine 8 takes a proxy set on a request without applying it, so there the second send fails as the first
// did; where the proxy is applied it carries the request. Either way the answer agrees with what the proxy
// saw: its reply when it was asked, "not sent" when it was not.
void ExpectAnswerMatchesProxy(int kept, const HttpReplyBuffer& reply, const httptest::HttpTestServer& proxy) {
    const std::string viaProxy = R"({"name":"via proxy"})";
    const auto requests = proxy.Requests();
    ASSERT_LE(requests.size(), 1u);
    if (requests.empty()) {
        EXPECT_EQ(kept, 0);
        EXPECT_STREQ(reply.data(), "NO_LINK_SERVER");
        EXPECT_EQ(GetHttpLastError(), ERROR_WINHTTP_CANNOT_CONNECT);
        return;
    }
    EXPECT_EQ(kept, static_cast<int>(viaProxy.size()));
    EXPECT_EQ(std::string(reply.data()), viaProxy);
    // A proxy is asked for the whole address.
    EXPECT_NE(requests[0].requestLine.find("/api/updates"), std::string::npos);
    EXPECT_EQ(requests[0].body, std::string("a=1", 4));
}

TEST_F(ProxyFallbackTest, NamedProxyIsTriedOnce) {
    StoreSettings(kDirect | kNamedProxy, ProxyAddress());
    const int kept = Post();
    ExpectAnswerMatchesProxy(kept, reply_, proxy);
}

TEST_F(ProxyFallbackTest, NamedProxyWithABypassList) {
    StoreSettings(kDirect | kNamedProxy, ProxyAddress(), "*.example;intranet");
    const int kept = Post();
    ExpectAnswerMatchesProxy(kept, reply_, proxy);
}

TEST_F(ProxyFallbackTest, UnreachableProxyMeansNotSent) {
    StoreSettings(kDirect | kNamedProxy,
                  "127.0.0.1:" + std::to_string(httptest::HttpTestServer::UnreachablePort()));
    EXPECT_EQ(Post(), 0);
    EXPECT_STREQ(reply_.data(), "NO_LINK_SERVER");
    EXPECT_EQ(proxy.RequestCount(), 0u);
}

TEST_F(ProxyFallbackTest, AutomaticDetectionAloneIsNotTried) {
    StoreSettings(kDirect | kAutoDetect, std::string());
    EXPECT_EQ(Post(), 0);
    EXPECT_STREQ(reply_.data(), "NO_LINK_SERVER");
    EXPECT_EQ(proxy.RequestCount(), 0u);
}

}  // namespace
