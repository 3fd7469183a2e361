// The simulated program's update service, and the test server's own promises.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/update/HttpClient.h"
#include "app/update/UpdateClient.h"
#include "app/update/UpdateService.h"
#include "base/TextConvert.h"
#include "http/HttpTestServer.h"
#include "sim/SimCollectionDesc.h"
#include "sim/SimUpdateService.h"

namespace {

TEST(SimUpdateServiceTest, OfferIsAboveWhatTheSimulatedDevicesReport) {
    EXPECT_EQ(sim::SimCollectionDesc().versionNumber, sim::kSimFirmwareVersion);
    EXPECT_GT(sim::kSimOfferedFirmwareVersion, sim::kSimFirmwareVersion);
}

TEST(SimUpdateServiceTest, FirstDeviceEntryIsOfferedNewerFirmware) {
    sim::SimUpdateService service(true);
    ASSERT_TRUE(service.Online());
    const UpdateInfo offer =
        QueryUpdateInfo(Utf8ToDuiString(sim::SimUpdateService::OfferedKey()), sim::kSimFirmwareVersion, 1);
    EXPECT_EQ(offer.status, kUpdateOffered);
    EXPECT_STREQ(offer.serverVersionText, L"V0102");
    EXPECT_STREQ(offer.currentVersionText, L"V0100");
    EXPECT_FALSE(offer.downloadPath.IsEmpty());
    // Anything else, the application included, is up to date.
    EXPECT_EQ(QueryUpdateInfo(L"NIMRA_1_QD27R04C_JP3_1", sim::kSimFirmwareVersion, 1).status,
              kUpdateUpToDate);
    EXPECT_EQ(QueryUpdateInfo(L"NIMRA_0_ALL_W71_JP4_JP3_1", 100, 0).status, kUpdateUpToDate);
}

TEST(SimUpdateServiceTest, OfflineServiceIsNeverReached) {
    {
        sim::SimUpdateService service(false);
        EXPECT_FALSE(service.Online());
        EXPECT_STREQ(QueryUpdateInfo(L"K", 1, 1).name, kNoLinkServer);
    }
    // Gone with the object: the deployment file's setting is back.
    EXPECT_STREQ(GetUpdateServiceBaseUrl(), L"");
}

TEST(HttpTestServerTest, StopCutsAPendingReplyShort) {
    httptest::HttpTestServer server;
    ASSERT_TRUE(server.Start());
    httptest::ScriptedReply late;
    late.body = "late";
    late.delayMs = httptest::kMaxDelayMs;
    server.SetDefaultReply(late);
    int kept = -2;
    std::thread client([&] {
        HttpReplyBuffer reply;
        reply.fill(0);
        const std::wstring url = server.BaseUrl() + L"updates";
        kept = HttpRequest(L"POST", url.c_str(), "x", 1, reply);
    });
    // The request is recorded before the delay starts; the loop is bounded by the client's own time-outs.
    for (int i = 0; i < 2000 && server.RequestCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(server.RequestCount(), 1u);
    server.Stop();
    client.join();
    // The connection closed before any reply: nothing kept.
    EXPECT_EQ(kept, 0);
}

TEST(HttpTestServerTest, RecordsEveryRequestInOrder) {
    httptest::HttpTestServer server;
    ASSERT_TRUE(server.Start());
    SetUpdateServiceBaseUrl(server.BaseUrl().c_str());
    QueryUpdateInfo(L"first", 1, 1);
    QueryUpdateInfo(L"second&version=2", 3, 1);
    ClearUpdateServiceBaseUrl();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].appKey, "first");
    // The key ends at the last version field, so one that holds the field's text stays whole.
    EXPECT_EQ(requests[1].appKey, "second&version=2");
}

TEST(HttpTestServerTest, UnreachablePortRefusesConnections) {
    const uint16_t port = httptest::HttpTestServer::UnreachablePort();
    ASSERT_NE(port, 0);
    HttpReplyBuffer reply;
    reply.fill(0);
    const std::wstring url = L"http://127.0.0.1:" + std::to_wstring(port) + L"/api/updates";
    EXPECT_EQ(HttpRequest(L"POST", url.c_str(), "x", 1, reply), 0);
    EXPECT_STREQ(reply.data(), "NO_LINK_SERVER");
}

}  // namespace
