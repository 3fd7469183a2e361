#include "sim/SimUpdateService.h"

#include <cstdio>

#include "app/discovery/DeviceTables.h"
#include "app/update/UpdateClient.h"
#include "app/update/UpdateService.h"
#include "base/TextConvert.h"

namespace sim {

namespace {

std::string OfferBody(int port) {
    char body[512] = {};
    std::snprintf(body, sizeof(body),
                  "{\"name\":\"RX7KA mouse firmware\",\"version\":\"%04x\",\"version_name\":\"%d.%02d\","
                  "\"path\":\"http://127.0.0.1:%d/files/mouse_%04x.bin\",\"device_id\":1}",
                  kSimOfferedFirmwareVersion, kSimOfferedFirmwareVersion >> 8,
                  kSimOfferedFirmwareVersion & 0xFF, port, kSimOfferedFirmwareVersion);
    return body;
}

// Whatever else is asked, the service knows of nothing newer than a version 0.
httptest::ScriptedReply NothingNewer() {
    httptest::ScriptedReply reply;
    reply.body = "{\"name\":\"current\",\"version\":\"0\",\"version_name\":\"\"}";
    return reply;
}

}  // namespace

std::string SimUpdateService::OfferedKey() {
    ProductInfo row = ProductTable[0];
    row.version = kSimFirmwareVersion;
    return WideToUtf8(BuildAppKey(row));
}

SimUpdateService::SimUpdateService(bool online) {
    online_ = online && server_.Start();
    if (!online_) {
        SetUpdateServiceBaseUrl(httptest::HttpTestServer::UnreachableBaseUrl().c_str());
        return;
    }
    httptest::ScriptedReply offer;
    offer.body = OfferBody(server_.Port());
    server_.Script(OfferedKey(), offer);
    server_.SetDefaultReply(NothingNewer());
    SetUpdateServiceBaseUrl(server_.BaseUrl().c_str());
}

SimUpdateService::~SimUpdateService() {
    ClearUpdateServiceBaseUrl();
    server_.Stop();
}

}  // namespace sim
