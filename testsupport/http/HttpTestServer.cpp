/*
 * Runs a loopback HTTP server on one thread, which accepts a connection, answers it through
 * HttpConnection and closes it before taking the next. Start creates the listening socket and both
 * events before the thread, and Stop joins the thread before it closes them, so Serve can use them
 * without a lock. The scripts, the default reply and the recorded requests are shared with the
 * test's threads and guarded by lock_. Replies can therefore be scripted while the server runs.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include "http/HttpTestServer.h"

#include "http/HttpConnection.h"

namespace httptest {

namespace {

// How long the server waits for the accept event before it looks at the socket itself.
constexpr DWORD kAcceptStepMs = 100;

SOCKET AsSocket(uintptr_t s) { return static_cast<SOCKET>(s); }

// A socket bound to 127.0.0.1 at a port the system picks; the port is written to `port`.
SOCKET BindLoopback(uint16_t& port) {
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return s;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int length = sizeof(address);
    // getsockname replaces the zero port in `address` with the one the system chose.
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::closesocket(s);
        return INVALID_SOCKET;
    }
    port = ntohs(address.sin_port);
    return s;
}

std::wstring BaseUrlFor(uint16_t port) { return L"http://127.0.0.1:" + std::to_wstring(port) + L"/api/"; }

}  // namespace

HttpTestServer::HttpTestServer() {
    WSADATA data = {};
    // Remembered because WSACleanup may only balance a start-up that succeeded.
    winsock_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    defaultReply_.status = 404;
}

HttpTestServer::~HttpTestServer() {
    Stop();
    if (winsock_) ::WSACleanup();
}

bool HttpTestServer::Start() {
    // A joinable thread means the server is already running; a second Start leaves it untouched.
    if (!winsock_ || thread_.joinable()) return false;
    SOCKET s = BindLoopback(port_);
    if (s == INVALID_SOCKET) return false;
    if (::listen(s, SOMAXCONN) != 0) {
        ::closesocket(s);
        return false;
    }
    listener_ = static_cast<uintptr_t>(s);
    // Manual-reset, so that one signal stays visible to every wait: the one in Serve and those
    // inside HttpConnection.
    stopEvent_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    acceptEvent_ = ::WSACreateEvent();
    ::WSAEventSelect(s, acceptEvent_, FD_ACCEPT);
    thread_ = std::thread([this] { Serve(); });
    return true;
}

// May be called again, or without a Start: the handles are put back to their empty values, and
// listener_ begins as INVALID_SOCKET.
void HttpTestServer::Stop() {
    if (thread_.joinable()) {
        ::SetEvent(stopEvent_);
        thread_.join();
    }
    if (AsSocket(listener_) != INVALID_SOCKET) ::closesocket(AsSocket(listener_));
    listener_ = static_cast<uintptr_t>(INVALID_SOCKET);
    if (acceptEvent_) ::WSACloseEvent(acceptEvent_);
    if (stopEvent_) ::CloseHandle(stopEvent_);
    acceptEvent_ = nullptr;
    stopEvent_ = nullptr;
}

std::wstring HttpTestServer::BaseUrl() const { return BaseUrlFor(port_); }

void HttpTestServer::Script(const std::string& appKey, const ScriptedReply& reply) {
    std::lock_guard<std::mutex> hold(lock_);
    scripts_[appKey] = reply;
}

void HttpTestServer::SetDefaultReply(const ScriptedReply& reply) {
    std::lock_guard<std::mutex> hold(lock_);
    defaultReply_ = reply;
}

std::vector<RecordedRequest> HttpTestServer::Requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
}

size_t HttpTestServer::RequestCount() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_.size();
}

// Starts Winsock for itself, since it is static and may run without any server object. Gives 0
// when Winsock or the bind fails.
uint16_t HttpTestServer::UnreachablePort() {
    WSADATA data = {};
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return 0;
    uint16_t port = 0;
    SOCKET s = BindLoopback(port);
    if (s != INVALID_SOCKET) ::closesocket(s);
    ::WSACleanup();
    return port;
}

std::wstring HttpTestServer::UnreachableBaseUrl() { return BaseUrlFor(UnreachablePort()); }

// Returns a copy, so the lock is free during the reply's delay and drips.
ScriptedReply HttpTestServer::ReplyFor(const std::string& appKey) const {
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = scripts_.find(appKey);
    return found != scripts_.end() ? found->second : defaultReply_;
}

void HttpTestServer::Answer(uintptr_t client) {
    HttpConnection connection(client, stopEvent_);
    RecordedRequest request;
    if (!connection.ReadRequest(request)) return;
    const ScriptedReply reply = ReplyFor(request.appKey);
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Recorded before the delay, so a test can see the request while its reply is still held
        // back. A request that was not read completely is not recorded.
        requests_.push_back(request);
    }
    if (!connection.Pause(reply.delayMs) || reply.closeWithoutReply) return;
    connection.SendReply(reply);
}

// Under Wine the accept event was seen to stay unsignalled while two connections were queued, and a wait
// for it alone never ended. So the wait is cut into short steps, and after each the listening socket
// (non-blocking since WSAEventSelect) is asked directly: a missed event costs one step, never the run.
void HttpTestServer::Serve() {
    HANDLE events[2] = {stopEvent_, acceptEvent_};
    for (;;) {
        const DWORD woke = ::WaitForMultipleObjects(2, events, FALSE, kAcceptStepMs);
        // Only an accept event or an elapsed step goes on; a stop or a failed wait ends the
        // thread.
        if (woke != WAIT_OBJECT_0 + 1 && woke != WAIT_TIMEOUT) return;
        ::WSAResetEvent(acceptEvent_);
        // Takes every queued connection, until accept finds none. The event was reset before this
        // loop, so a connection arriving meanwhile signals it anew.
        for (;;) {
            SOCKET client = ::accept(AsSocket(listener_), nullptr, nullptr);
            if (client == INVALID_SOCKET) break;
            Answer(static_cast<uintptr_t>(client));
            ::closesocket(client);
            // Looked at after each client, so a stop doesn't have to wait for the rest of the
            // queue.
            if (::WaitForSingleObject(stopEvent_, 0) == WAIT_OBJECT_0) return;
        }
    }
}

}  // namespace httptest
