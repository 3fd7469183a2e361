// The HTTP client alone: refusals before anything is prepared, the reply buffer's bound, slow and broken
// replies, and the settings each query starts from.
#include <windows.h>
#include <winhttp.h>

#include <gtest/gtest.h>

#include <string>

#include "UpdateServerFixture.h"
#include "app/update/HttpClient.h"

namespace {

// The base URL ends in a slash, and the server sees the path as /api/updates.
std::wstring QueryUrl(const httptest::HttpTestServer& server) { return server.BaseUrl() + L"updates"; }

httptest::ScriptedReply Body(const std::string& body) {
    httptest::ScriptedReply reply;
    reply.body = body;
    return reply;
}

bool AllZero(const HttpReplyBuffer& reply) {
    for (char c : reply) {
        if (c != 0) return false;
    }
    return true;
}

// Starts each test with a running server, fresh client settings and a zeroed buffer, so any
// nonzero byte found later was written by the request.
class HttpRequestTest : public UpdateServerTest {
protected:
    void SetUp() override {
        UpdateServerTest::SetUp();
        InitHttpClient();
        reply.fill(0);
    }
    // The result is the number of body bytes kept, 0 when there is no reply to keep, or -1 when
    // the arguments are refused.
    int Post(const std::string& body = "x") {
        return HttpRequest(L"POST", QueryUrl(server).c_str(), body.c_str(), static_cast<int>(body.size()),
                           reply);
    }
    HttpReplyBuffer reply;
};

struct RefusalCase {
    const wchar_t* method;
    const wchar_t* url;
    int32_t lastError;
};

// A missing or empty URL gives 3 and a method that is not accepted gives 87. POSTX shows that the
// whole word is compared, not just its beginning.
const RefusalCase kRefusals[] = {
    {L"POST", nullptr, 3},
    {L"POST", L"", 3},
    {L"PUT", L"http://127.0.0.1/api/updates", 87},
    {L"", L"http://127.0.0.1/api/updates", 87},
    {nullptr, L"http://127.0.0.1/api/updates", 87},
    {L"POSTX", L"http://127.0.0.1/api/updates", 87},
};

TEST_F(HttpRequestTest, RefusedBeforeAnythingIsPrepared) {
    for (const RefusalCase& c : kRefusals) {
        // Buffer and last error are reset for each case, so nothing left by the previous one can
        // satisfy the checks.
        reply.fill(0);
        InitHttpClient();
        EXPECT_EQ(HttpRequest(c.method, c.url, "x", 1, reply), -1);
        EXPECT_EQ(GetHttpLastError(), c.lastError);
        EXPECT_TRUE(AllZero(reply));
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpRequestTest, MethodComparedWithoutCase) {
    server.SetDefaultReply(Body("pong"));
    // A null body is accepted together with length 0.
    EXPECT_EQ(HttpRequest(L"get", QueryUrl(server).c_str(), nullptr, 0, reply), 4);
    EXPECT_STREQ(reply.data(), "pong");
    ASSERT_EQ(server.RequestCount(), 1u);
    // The method goes out as given.
    EXPECT_EQ(server.Requests()[0].requestLine.rfind("get /api/updates ", 0), 0u);
}

TEST_F(HttpRequestTest, UnreachableServerIsNotSent) {
    const std::wstring url = httptest::HttpTestServer::UnreachableBaseUrl() + L"updates";
    // The result is 0 although the buffer now holds a text, so a caller must not take the buffer's
    // content alone as a reply.
    EXPECT_EQ(HttpRequest(L"POST", url.c_str(), "x", 1, reply), 0);
    EXPECT_STREQ(reply.data(), "NO_LINK_SERVER");
    EXPECT_EQ(GetHttpLastError(), ERROR_WINHTTP_CANNOT_CONNECT);
}

TEST_F(HttpRequestTest, UrlThatDoesNotSplitIsNotSent) {
    // This URL passes the check for empty text and fails only when it is taken apart, so the
    // answer is 0 with the marker text and not -1.
    EXPECT_EQ(HttpRequest(L"POST", L"not a url", "x", 1, reply), 0);
    EXPECT_STREQ(reply.data(), "NO_LINK_SERVER");
}

TEST_F(HttpRequestTest, CloseWithoutReplyKeepsNothing) {
    httptest::ScriptedReply closed;
    closed.closeWithoutReply = true;
    server.SetDefaultReply(closed);
    // Also 0, but the buffer stays empty: the server was reached, so the "NO_LINK_SERVER" text is
    // not written. The single request counted below shows that nothing was sent again.
    EXPECT_EQ(Post(), 0);
    EXPECT_TRUE(AllZero(reply));
    EXPECT_EQ(GetHttpLastError(), ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpRequestTest, AnyStatusBodyIsRead) {
    httptest::ScriptedReply failed = Body("{\"error\":1}");
    failed.status = 500;
    server.SetDefaultReply(failed);
    EXPECT_EQ(Post(), 11);
    EXPECT_STREQ(reply.data(), "{\"error\":1}");
}

struct SizeCase {
    size_t sent;
    int kept;
};

// The sizes sit on both sides of the limit. One byte less than the buffer is kept whole, a full
// buffer's worth loses its last byte to the terminator, and the last case is far larger than the
// buffer.
const SizeCase kSizes[] = {
    {0, 0},
    {1, 1},
    {kHttpReplyBufferBytes - 2, kHttpReplyBufferBytes - 2},
    {kHttpReplyBufferBytes - 1, kHttpReplyBufferBytes - 1},
    {kHttpReplyBufferBytes, kHttpReplyBufferBytes - 1},
    {3 * kHttpReplyBufferBytes + 17, kHttpReplyBufferBytes - 1},
};

TEST_F(HttpRequestTest, ReplyKeptUpToOneByteLessThanTheBuffer) {
    for (const SizeCase& c : kSizes) {
        std::string body(c.sent, 'a');
        // A running alphabet shows up lost or shifted bytes that a body of one letter would hide;
        // byte 27, for example, is 'b'.
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
        server.SetDefaultReply(Body(body));
        reply.fill(0);
        EXPECT_EQ(Post(), c.kept) << c.sent;
        EXPECT_EQ(std::string(reply.data(), static_cast<size_t>(c.kept)),
                  body.substr(0, static_cast<size_t>(c.kept)));
        EXPECT_EQ(reply.back(), 0);
        // The byte after the kept text ends it. When the reply fills the buffer this is the same
        // byte as reply.back().
        EXPECT_EQ(reply[static_cast<size_t>(c.kept)], 0);
    }
}

TEST_F(HttpRequestTest, SlowAndDrippingRepliesArriveWhole) {
    const std::string body = R"({"name":"slow","version":"0200","path":"http://files/slow.bin"})";
    httptest::ScriptedReply slow = Body(body);
    slow.delayMs = 300;
    // At 7 bytes a piece the 63-byte body takes nine pieces, so a client that stopped after its
    // first read would return too little.
    slow.dripBytes = 7;
    slow.dripPauseMs = 15;
    server.SetDefaultReply(slow);
    EXPECT_EQ(Post(), static_cast<int>(body.size()));
    EXPECT_EQ(std::string(reply.data()), body);
}

TEST_F(HttpRequestTest, BodyAndItsLengthGoOutAsGiven) {
    // The explicit length keeps the zero byte and the 'b' after it; built from the literal alone,
    // the string would stop after three characters.
    const std::string body("a=1\0b", 5);
    server.SetDefaultReply(Body("ok"));
    EXPECT_EQ(Post(body), 2);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].body, body);
    EXPECT_EQ(server.Requests()[0].Header("Content-Length"), "5");
}

TEST(HttpClientSettingsTest, InitRestoresEverySetting) {
    // A nonzero error is stored first, so the zero read back below must come from InitHttpClient.
    SetHttpLastError(12029);
    InitHttpClient();
    const HttpClientSettings settings = GetHttpClientSettings();
    EXPECT_STREQ(settings.userAgent, L"WinHTTP Client/1.0");
    EXPECT_EQ(settings.resolveTimeoutMs, 0);
    EXPECT_EQ(settings.connectTimeoutMs, 60000);
    EXPECT_EQ(settings.sendTimeoutMs, 30000);
    EXPECT_EQ(settings.receiveTimeoutMs, 30000);
    EXPECT_EQ(settings.lastError, 0);
    EXPECT_EQ(GetHttpLastError(), 0);
}

}  // namespace
