#pragma once
// A scripted HTTP server for tests: listens on 127.0.0.1 at a port the system picks, answers each request
// by the app key of its form body, and records what came. One serving thread, started by Start and joined
// by Stop (or the destructor); tests only, never part of the product. Connections are answered one at a
// time, so a delayed reply holds the requests behind it until it is sent or the server stops.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

// Delays are bounded so a forgotten script never holds a test (the client's own receive time-out is not
// enforced under every platform).
inline constexpr int kMaxDelayMs = 5000;

struct ScriptedReply {
    int status = 200;
    std::string body;
    int delayMs = 0;      // before anything is sent
    int dripBytes = 0;    // above 0: the body goes out in pieces of this size ...
    int dripPauseMs = 0;  // ... with this pause between them
    bool closeWithoutReply = false;
};

struct RecordedRequest {
    std::string requestLine;
    std::vector<std::string> headerLines;  // as they came, without line ends
    std::string body;                      // every byte the Content-Length announced
    std::string appKey;                    // from the body's "app_key=", up to its last "&version="

    // The value of the first header of that name (compared without case), trimmed; empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Binds and starts serving; false when the socket cannot be had.
    bool Start();
    // Ends the serving thread (a delay in progress is cut short) and closes the socket.
    void Stop();

    uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>/api/": the form the update client takes as its base URL.
    std::wstring BaseUrl() const;

    // The reply for one app key; any other key gets the default reply (404 with an empty body at first).
    void Script(const std::string& appKey, const ScriptedReply& reply);
    void SetDefaultReply(const ScriptedReply& reply);

    std::vector<RecordedRequest> Requests() const;
    size_t RequestCount() const;

    // A port that was bound on 127.0.0.1 and closed again: nothing listens there.
    static uint16_t UnreachablePort();
    static std::wstring UnreachableBaseUrl();

private:
    void Serve();
    void Answer(uintptr_t client);
    ScriptedReply ReplyFor(const std::string& appKey) const;

    uintptr_t listener_ = ~static_cast<uintptr_t>(0);
    bool winsock_ = false;
    uint16_t port_ = 0;
    void* stopEvent_ = nullptr;
    void* acceptEvent_ = nullptr;
    std::thread thread_;
    mutable std::mutex lock_;
    std::map<std::string, ScriptedReply> scripts_;
    ScriptedReply defaultReply_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace httptest
