// The client against a scripted server: what each reply turns into, and what the request carried.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "UpdateServerFixture.h"
#include "app/update/HttpClient.h"
#include "app/update/UpdateClient.h"

namespace {

// Runs one query per scripted reply and compares the UpdateInfo fields with the expected row. Each
// row pairs a device kind and current version with a reply, covering version comparison, fields of
// wrong types, bodies that are not one JSON object and a connection closed early. The server hands
// out the scripted reply by the key in the request, so a row passes only if the key arrived
// intact.
constexpr char kKey[] = "NIMRA_1_QD27R05C_RX7KA Driver_1";
// Must spell the same key as kKey; otherwise the script is not matched and the server's default
// reply is used.
constexpr wchar_t kWideKey[] = L"NIMRA_1_QD27R05C_RX7KA Driver_1";

struct ReplyCase {
    const char* what;
    int kind;
    int32_t version;
    httptest::ScriptedReply reply;
    // 0 is no answer, 1 an offered update, 7 up to date.
    int32_t status;
    const wchar_t* name;
    const wchar_t* currentText;
    const wchar_t* serverText;
    const wchar_t* versionName;
    const wchar_t* path;
    int32_t deviceId;
};

httptest::ScriptedReply Reply(const std::string& body, int status = 200) {
    httptest::ScriptedReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// The request is still received and counted, but the connection ends without a response.
httptest::ScriptedReply Closed() {
    httptest::ScriptedReply reply;
    reply.closeWithoutReply = true;
    return reply;
}

// Has to stay above kReplyCases: both are initialised at run time in order of definition, and the
// table copies this string. As firmware, "0103" is hexadecimal, so it is newer than 0x0102, equal
// to 0x0103 and older than 0x0200.
const std::string kOffer =
    R"({"name":"Mouse","version":"0103","version_name":"1.3","path":"http://files/m.bin","device_id":5})";

// Kind 1 reads the reply's version as hexadecimal and kind 0 as decimal, both stopping at the
// first character that does not fit. "01zz" gives 1, below 0x0102, so the status is 7; for the
// application "0x200" gives 0, below 100. The server text is "V" plus the raw version for
// firmware, but the version name for the application. The HTTP status does not matter: a 404 with
// a JSON object still makes an offer.
const ReplyCase kReplyCases[] = {
    {"newer firmware", 1, 0x0102, Reply(kOffer), 1, L"Mouse", L"V0102", L"V0103", L"1.3",
     L"http://files/m.bin", 5},
    {"same firmware", 1, 0x0103, Reply(kOffer), 7, L"Mouse", L"V0103", L"V0103", L"1.3",
     L"http://files/m.bin", 5},
    {"older firmware offered", 1, 0x0200, Reply(kOffer), 7, L"Mouse", L"V0200", L"V0103", L"1.3",
     L"http://files/m.bin", 5},
    {"hex prefix", 1, 0x0102, Reply(R"({"name":"M","version":"0x0200"})"), 1, L"M", L"V0102", L"V0x0200", L"",
     L"", 0},
    {"digits stop at a non-digit", 1, 0x0102, Reply(R"({"name":"M","version":"01zz"})"), 7, L"M", L"V0102",
     L"V01zz", L"", L"", 0},
    {"overflowing version counts as -1", 1, 0x0102, Reply(R"({"name":"M","version":"1FFFFFFFFF"})"), 7, L"M",
     L"V0102", L"V1FFFFFFFFF", L"", L"", 0},
    {"version an object", 1, 0x0102, Reply(R"({"name":"M","version":{}})"), 7, L"M", L"V0102", L"V", L"", L"",
     0},
    {"no name, status still set", 1, 0x0102, Reply(R"({"version":"0200"})"), 1, L"", L"V0102", L"V0200", L"",
     L"", 0},
    {"name a number", 1, 0x0102, Reply(R"({"name":12,"version":"0200"})"), 1, L"", L"V0102", L"V0200", L"",
     L"", 0},
    {"device id as text", 1, 0x0102, Reply(R"({"name":"M","version":"0200","device_id":"5"})"), 1, L"M",
     L"V0102", L"V0200", L"", L"", 0},
    {"device id a fraction", 1, 0x0102, Reply(R"({"name":"M","version":"0200","device_id":5.5})"), 1, L"M",
     L"V0102", L"V0200", L"", L"", 0},
    {"path and version name of wrong types", 1, 0x0102,
     Reply(R"({"name":"M","version":"0200","path":[],"version_name":true})"), 1, L"M", L"V0102", L"V0200",
     L"", L"", 0},
    {"UTF-8 text", 1, 0x0102, Reply("{\"name\":\"Maus \xC3\xA4\",\"version\":\"0200\"}"), 1, L"Maus \u00E4",
     L"V0102", L"V0200", L"", L"", 0},
    {"comments allowed", 1, 0x0102, Reply("/* offer */ {\"name\":\"M\", // line\n \"version\":\"0200\"}"), 1,
     L"M", L"V0102", L"V0200", L"", L"", 0},
    {"short version shown with four digits", 1, 0x7, Reply(R"({"name":"M","version":"8"})"), 1, L"M",
     L"V0007", L"V8", L"", L"", 0},
    {"error status with a JSON body", 1, 0x0102, Reply(R"({"name":"M","version":"0200"})", 404), 1, L"M",
     L"V0102", L"V0200", L"", L"", 0},
    {"error page", 1, 0x0102, Reply("<html>busy</html>", 500), 0, L"", L"", L"", L"", L"", 0},
    {"empty body", 1, 0x0102, Reply(""), 0, L"", L"", L"", L"", L"", 0},
    {"JSON array", 1, 0x0102, Reply(R"([{"name":"M"}])"), 0, L"", L"", L"", L"", L"", 0},
    {"JSON text after the object", 1, 0x0102, Reply(R"({"name":"M"} {"name":"N"})"), 0, L"", L"", L"", L"",
     L"", 0},
    {"closed without reply", 1, 0x0102, Closed(), 0, L"", L"", L"", L"", L"", 0},
    {"application newer", 0, 100, Reply(R"({"name":"AP","version":"101","version_name":"1.0.1"})"), 1, L"AP",
     L"V100", L"1.0.1", L"1.0.1", L"", 0},
    {"application same", 0, 101, Reply(R"({"name":"AP","version":"101","version_name":"1.0.1"})"), 7, L"AP",
     L"V101", L"1.0.1", L"1.0.1", L"", 0},
    {"application version with blanks and sign", 0, 100,
     Reply(R"({"name":"AP","version":"  +105","version_name":"1.0.5"})"), 1, L"AP", L"V100", L"1.0.5",
     L"1.0.5", L"", 0},
    {"application version read as decimal", 0, 100, Reply(R"({"name":"AP","version":"0x200"})"), 7, L"AP",
     L"V100", L"", L"", L"", 0},
    {"application overflowing version", 0, 100, Reply(R"({"name":"AP","version":"99999999999"})"), 7, L"AP",
     L"V100", L"", L"", L"", 0},
};

class QueryRepliesTest : public UpdateServerTest, public ::testing::WithParamInterface<ReplyCase> {};

// The text fields are compared even when the status is 0, so a failed reply must leave them blank
// rather than half filled.
TEST_P(QueryRepliesTest, ReplyBecomesTheAnswer) {
    const ReplyCase& c = GetParam();
    server.Script(kKey, c.reply);
    const UpdateInfo info = QueryUpdateInfo(kWideKey, c.version, c.kind);
    EXPECT_EQ(info.status, c.status);
    EXPECT_STREQ(info.name, c.name);
    EXPECT_STREQ(info.currentVersionText, c.currentText);
    EXPECT_STREQ(info.serverVersionText, c.serverText);
    EXPECT_STREQ(info.versionName, c.versionName);
    EXPECT_STREQ(info.downloadPath, c.path);
    EXPECT_EQ(info.deviceId, c.deviceId);
    EXPECT_TRUE(info.localFile.IsEmpty());
    // Holds for the closed connection too, so a failed query is not sent again.
    EXPECT_EQ(server.RequestCount(), 1u);
}

// GoogleTest needs unique names of letters, digits and underscores, so two descriptions must not
// differ only in punctuation: "UTF-8 text" becomes "UTF_8_text".
INSTANTIATE_TEST_SUITE_P(Replies, QueryRepliesTest, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
