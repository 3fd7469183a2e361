#pragma once
// One accepted connection of the test server: every wait is bounded and cut short by the server's stop.
#include <cstdint>
#include <string>

#include "http/HttpTestServer.h"

namespace httptest {

class HttpConnection {
public:
    HttpConnection(uintptr_t socket, void* stopEvent);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // The request line, the header lines and as many body bytes as Content-Length announces.
    bool ReadRequest(RecordedRequest& request);
    // Status line, Content-Length, then the body whole or in drips; the sending half is shut afterwards.
    bool SendReply(const ScriptedReply& reply);
    // False when the server stopped during the (bounded) pause.
    bool Pause(int ms);

private:
    bool ReceiveSome(std::string& into);
    bool SendAll(const char* data, size_t length);
    bool WaitReady();

    uintptr_t socket_;
    void* stopEvent_;
    void* socketEvent_;
};

// The app key of a form body "app_key=<key>&version=<v>": up to the last "&version="; empty otherwise.
std::string AppKeyOfBody(const std::string& body);

}  // namespace httptest
