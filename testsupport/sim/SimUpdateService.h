#pragma once
// The update service of the simulated program: a scripted server on 127.0.0.1 that offers newer firmware
// for the first device entry (the mouse, plugged first) and nothing newer for anything else, set as the
// update client's base URL for the life of the object.
#include <string>

#include "http/HttpTestServer.h"

namespace sim {

// Every simulated device reports this firmware version; the offer is one above it.
inline constexpr int kSimFirmwareVersion = 0x0100;
inline constexpr int kSimOfferedFirmwareVersion = 0x0102;

class SimUpdateService {
public:
    // online false: the base URL names a port nothing listens on, so every check finds no service.
    explicit SimUpdateService(bool online);
    ~SimUpdateService();
    SimUpdateService(const SimUpdateService&) = delete;
    SimUpdateService& operator=(const SimUpdateService&) = delete;

    bool Online() const { return online_; }
    // The key the program sends for the first device entry.
    static std::string OfferedKey();

private:
    httptest::HttpTestServer server_;
    bool online_ = false;
};

}  // namespace sim
