/*
 * Runs a scripted update server on this machine and points the update client at it while the
 * object lives. The constructor starts the server, scripts one offer under OfferedKey and a
 * fallback for other requests, and publishes the base URL last, so a client using that URL finds
 * the answers in place. When offline, or when the server fails to start, the client gets an
 * unreachable URL instead. The base URL is set outside the object, so two instances alive together
 * would overwrite each other's.
 */
#include "sim/SimUpdateService.h"

#include <json/json.h>

#include <cstdio>
#include <string>

#include "app/discovery/DeviceTables.h"
#include "app/update/UpdateClient.h"
#include "app/update/UpdateService.h"
#include "app/update/UpdateWireNames.h"
#include "base/DebugOutput.h"
#include "base/TextConvert.h"

namespace sim {

namespace {

// Pads to four lowercase hex digits, so 0x0102 becomes "0102".
std::string HexVersion(int version) {
    char text[16] = {};
    std::snprintf(text, sizeof(text), "%04x", version);
    return text;
}

std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string OfferBody(int port) {
    const std::string version = HexVersion(kSimOfferedFirmwareVersion);
    Json::Value offer(Json::objectValue);
    offer[UpdateReplyKeys::Name] = "RX7KA mouse firmware";
    offer[UpdateReplyKeys::Version] = version;
    // The high byte is the major number and the low byte the minor, both in decimal: 0x0102 gives
    // "1.2".
    offer[UpdateReplyKeys::VersionName] = std::to_string(kSimOfferedFirmwareVersion >> 8) + "." +
                                          std::to_string(kSimOfferedFirmwareVersion & 0xFF);
    offer[UpdateReplyKeys::Path] =
        "http://127.0.0.1:" + std::to_string(port) + "/files/mouse_" + version + ".bin";
    offer[UpdateReplyKeys::DeviceId] = 1;
    return Compact(offer);
}

// Whatever else is asked, the service knows of nothing newer than a version 0.
httptest::ScriptedReply NothingNewer() {
    Json::Value current(Json::objectValue);
    current[UpdateReplyKeys::Name] = "current";
    current[UpdateReplyKeys::Version] = "0";
    current[UpdateReplyKeys::VersionName] = "";
    httptest::ScriptedReply reply;
    reply.body = Compact(current);
    return reply;
}

}  // namespace

// Works on a copy of the first row with the simulated firmware version put in, so the shared table
// stays unchanged.
std::string SimUpdateService::OfferedKey() {
    ProductInfo row = ProductTable[0];
    row.version = kSimFirmwareVersion;
    return WideToUtf8(BuildAppKey(row));
}

SimUpdateService::SimUpdateService(bool online) {
    // The server is not started at all when online is false.
    online_ = online && server_.Start();
    if (!online_) {
        SetUpdateServiceBaseUrl(httptest::HttpTestServer::UnreachableBaseUrl().c_str());
        return;
    }
    // The body contains the server's port, so it can be built only after Start has succeeded.
    httptest::ScriptedReply offer;
    offer.body = OfferBody(server_.Port());
    server_.Script(OfferedKey(), offer);
    server_.SetDefaultReply(NothingNewer());
    SetUpdateServiceBaseUrl(server_.BaseUrl().c_str());
    // Whoever tries the program by hand can reach the same service from outside.
    DebugOutput((L"Simulated update service at " + server_.BaseUrl()).c_str());
}

SimUpdateService::~SimUpdateService() {
    // The client is turned away from the server before the server stops.
    ClearUpdateServiceBaseUrl();
    server_.Stop();
}

}  // namespace sim
