// What the service receives: the form body byte by byte, its length and the headers.
#include <gtest/gtest.h>

#include <string>

#include "UpdateServerFixture.h"
#include "app/update/HttpFormHeaders.h"
#include "app/update/UpdateClient.h"

namespace {

struct BodyCase {
    const char* what;
    const wchar_t* key;
    int32_t version;
    int32_t kind;
    std::string body;  // as sent, terminating zero included
};

const BodyCase kBodyCases[] = {
    {"device version in hex", L"NIMRA_1_QD27R05C_RX7KA Driver_1", 0x0102, 1,
     std::string("app_key=NIMRA_1_QD27R05C_RX7KA Driver_1&version=102") + '\0'},
    {"device version lower-case hex", L"K", 0xABCD, 2, std::string("app_key=K&version=abcd") + '\0'},
    {"application version in decimal", L"NIMRA_0_ALL_W71_JP4_JP3_1", 105, 0,
     std::string("app_key=NIMRA_0_ALL_W71_JP4_JP3_1&version=105") + '\0'},
    {"key is not encoded", L"a b&c=d%", 1, 1, std::string("app_key=a b&c=d%&version=1") + '\0'},
    {"key as UTF-8", L"M\u00E4us", 1, 1, std::string("app_key=M\xC3\xA4us&version=1") + '\0'},
    {"no version", L"NULL", 0, 1, std::string("app_key=NULL&version=0") + '\0'},
};

class RequestBodyTest : public UpdateServerTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(RequestBodyTest, FormGoesOutAsWritten) {
    const BodyCase& c = GetParam();
    server.SetDefaultReply(Json(R"({"name":"M","version":"0"})"));
    QueryUpdateInfo(c.key, c.version, c.kind);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const httptest::RecordedRequest& request = requests[0];
    EXPECT_EQ(request.body, c.body);
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(c.body.size()));
    EXPECT_EQ(request.requestLine, "POST /api/updates HTTP/1.1");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("Accept"), "application/prs.Nimra.v1+json");
    EXPECT_EQ(request.Header("User-Agent"), "WinHTTP Client/1.0");
}

INSTANTIATE_TEST_SUITE_P(Bodies, RequestBodyTest, ::testing::ValuesIn(kBodyCases));

// The header block exactly as the client hands it to WinHTTP. Windows sends it as it stands, the empty line
// before "Accept" included; Wine's WinHTTP drops that line on the wire, so the server above cannot see it
// and only this side of the call pins it.
TEST(FormHeaders, TheBlockKeepsItsEmptyLineBeforeAccept) {
    EXPECT_EQ(BuildFormHeaders(47),
              L"Content-Length: 47\r\nContent-Type: application/x-www-form-urlencoded\r\n"
              L"\r\nAccept:application/prs.Nimra.v1+json\r\n");
}

TEST_F(UpdateServerTest, AnswerIsPickedByTheKeyTheServiceSees) {
    server.Script("NIMRA_1_QD27R04C_JP3_1", Json(R"({"name":"JP3","version":"0200"})"));
    server.Script("NIMRA_2_QD27R88C_1_W71_1", Json(R"({"name":"W71","version":"0001"})"));
    EXPECT_EQ(QueryUpdateInfo(L"NIMRA_1_QD27R04C_JP3_1", 0x100, 1).status, kUpdateOffered);
    EXPECT_EQ(QueryUpdateInfo(L"NIMRA_2_QD27R88C_1_W71_1", 0x100, 2).status, kUpdateUpToDate);
    // An unknown key gets the server's default 404 with an empty body: no answer.
    const UpdateInfo unknown = QueryUpdateInfo(L"other", 0x100, 1);
    EXPECT_EQ(unknown.status, kUpdateNone);
    EXPECT_TRUE(unknown.name.IsEmpty());
    EXPECT_EQ(server.RequestCount(), 3u);
}

}  // namespace
