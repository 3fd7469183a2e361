/*
 * Reads one HTTP request from an accepted socket and sends one scripted reply. The constructor
 * ties the socket to an event, which also makes it non-blocking, so ReceiveSome and SendAll try
 * their call first and turn to WaitReady only when it would block. WaitReady and Pause watch the
 * server's stop event too, so a stopping server ends the exchange early. ReadRequest comes before
 * SendReply, because the server picks the reply by the app key found in the body. A false from
 * either one ends the exchange.
 */
#include <winsock2.h>
#include <windows.h>

#include "http/HttpConnection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/update/UpdateWireNames.h"

namespace httptest {

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;
// A client that stops sending or reading mid-exchange is given up after this.
constexpr DWORD kSocketWaitMs = 5000;
// An array, not a pointer, so that sizeof gives its length; that count includes the terminating
// zero, which ReadRequest subtracts.
constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr const char* kKeyField = UpdateWireNames::AppKeyFieldText;
constexpr const char* kVersionField = UpdateWireNames::VersionFieldText;

SOCKET AsSocket(uintptr_t s) { return static_cast<SOCKET>(s); }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    // A non-blank character was found above, so the search from the end finds one too and the
    // length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The header line's value when its name is `lowerName`.
bool HeaderValue(const std::string& line, const std::string& lowerName, std::string& value) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || Lower(Trimmed(line.substr(0, colon))) != lowerName) return false;
    value = Trimmed(line.substr(colon + 1));
    return true;
}

void ParseHead(const std::string& head, RecordedRequest& request) {
    size_t start = 0;
    bool first = true;
    while (start < head.size()) {
        size_t end = head.find("\r\n", start);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(start, end - start);
        if (first) {
            request.requestLine = line;
            first = false;
        } else if (!line.empty()) {
            request.headerLines.push_back(line);
        }
        // Skips the line end. After a last line without one this lands beyond the size, which ends
        // the loop.
        start = end + 2;
    }
}

// A missing or non-numeric value counts as 0, so no body is expected. A larger announcement than
// kMaxBodyBytes is cut to it, and ReadRequest then keeps just that many bytes.
size_t ContentLengthOf(const RecordedRequest& request) {
    const std::string value = request.Header("Content-Length");
    if (value.empty()) return 0;
    const unsigned long long length = std::strtoull(value.c_str(), nullptr, 10);
    return static_cast<size_t>(std::min<unsigned long long>(length, kMaxBodyBytes));
}

const char* ReasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Scripted";
    }
}

std::string ReplyHead(int status, size_t length) {
    char head[256] = {};
    std::snprintf(head, sizeof(head),
                  "HTTP/1.1 %d %s\r\nContent-Type: application/json\r\nContent-Length: %zu\r\n"
                  "Connection: close\r\n\r\n",
                  status, ReasonOf(status), length);
    return head;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    std::string value;
    for (const std::string& line : headerLines) {
        if (HeaderValue(line, Lower(name), value)) return value;
    }
    return std::string();
}

bool RecordedRequest::HasHeader(const std::string& name) const {
    std::string value;
    for (const std::string& line : headerLines) {
        if (HeaderValue(line, Lower(name), value)) return true;
    }
    return false;
}

// Takes the key as it came, without form decoding. Searching for the version field from the end
// lets a key contain that text itself: "app_key=a&version=b&version=3" gives "a&version=b". The
// check against keyStart keeps the length below from wrapping around.
std::string AppKeyOfBody(const std::string& body) {
    const size_t keyStart = std::strlen(kKeyField);
    if (body.compare(0, keyStart, kKeyField) != 0) return std::string();
    const size_t end = body.rfind(kVersionField);
    if (end == std::string::npos || end < keyStart) return std::string();
    return body.substr(keyStart, end - keyStart);
}

// Borrows both the socket and the stop event: the caller closes the socket after this object is
// gone, and the server owns the event.
HttpConnection::HttpConnection(uintptr_t socket, void* stopEvent)
    : socket_(socket), stopEvent_(stopEvent), socketEvent_(::WSACreateEvent()) {
    ::WSAEventSelect(AsSocket(socket_), socketEvent_, FD_READ | FD_WRITE | FD_CLOSE);
}

HttpConnection::~HttpConnection() {
    ::WSAEventSelect(AsSocket(socket_), nullptr, 0);
    ::WSACloseEvent(socketEvent_);
}

bool HttpConnection::Pause(int ms) {
    const int bounded = std::max(0, std::min(ms, kMaxDelayMs));
    // Running into the time-out is the good outcome here; a signalled stop event gives false. A
    // pause of 0 succeeds without looking at the stop event.
    return bounded == 0 || ::WaitForSingleObject(stopEvent_, static_cast<DWORD>(bounded)) == WAIT_TIMEOUT;
}

bool HttpConnection::WaitReady() {
    // The stop event stands first because the wait reports the lowest signalled index, so a stop
    // wins over socket activity.
    HANDLE events[2] = {stopEvent_, socketEvent_};
    if (::WaitForMultipleObjects(2, events, FALSE, kSocketWaitMs) != WAIT_OBJECT_0 + 1) return false;
    // Reading the network events also resets socketEvent_; without that the next wait would return
    // at once. Which event happened doesn't matter, since the callers simply repeat their recv or
    // send.
    WSANETWORKEVENTS happened = {};
    ::WSAEnumNetworkEvents(AsSocket(socket_), socketEvent_, &happened);
    return true;
}

bool HttpConnection::ReceiveSome(std::string& into) {
    char chunk[4096];
    for (;;) {
        const int got = ::recv(AsSocket(socket_), chunk, sizeof(chunk), 0);
        if (got > 0) {
            into.append(chunk, static_cast<size_t>(got));
            return true;
        }
        // A result of 0 means the peer has closed its sending half. The error is read only after a
        // negative result, and only "would block" is worth waiting for.
        if (got == 0 || ::WSAGetLastError() != WSAEWOULDBLOCK || !WaitReady()) return false;
    }
}

// Sends before waiting, because Winsock signals FD_WRITE again only after a send has failed with
// "would block". A wake-up caused by incoming data merely costs another attempt.
bool HttpConnection::SendAll(const char* data, size_t length) {
    size_t sent = 0;
    while (sent < length) {
        const int piece = static_cast<int>(std::min<size_t>(length - sent, 64 * 1024));
        const int put = ::send(AsSocket(socket_), data + sent, piece, 0);
        if (put > 0) {
            sent += static_cast<size_t>(put);
        } else if (::WSAGetLastError() != WSAEWOULDBLOCK || !WaitReady()) {
            return false;
        }
    }
    return true;
}

bool HttpConnection::ReadRequest(RecordedRequest& request) {
    std::string received;
    size_t headEnd = std::string::npos;
    while ((headEnd = received.find(kHeadEnd)) == std::string::npos) {
        // The limit is checked before each read, so the buffer can pass it by up to one chunk of
        // 4096 bytes.
        if (received.size() > kMaxHeaderBytes || !ReceiveSome(received)) return false;
    }
    ParseHead(received.substr(0, headEnd), request);
    // The last read may have brought part of the body along with the head; those bytes are kept
    // and the loop below fetches the rest.
    request.body = received.substr(headEnd + sizeof(kHeadEnd) - 1);
    const size_t length = ContentLengthOf(request);
    while (request.body.size() < length) {
        if (!ReceiveSome(request.body)) return false;
    }
    // Drops whatever arrived beyond the announced length, so the key is taken from the body alone.
    request.body.resize(length);
    request.appKey = AppKeyOfBody(request.body);
    return true;
}

bool HttpConnection::SendReply(const ScriptedReply& reply) {
    const std::string head = ReplyHead(reply.status, reply.body.size());
    if (!SendAll(head.data(), head.size())) return false;
    // With a body of 10 bytes and dripBytes 4, the pieces are 4, 4 and 2 bytes with two pauses
    // between them. An empty body makes the piece 0, but then the loop doesn't run.
    const size_t piece = reply.dripBytes > 0 ? static_cast<size_t>(reply.dripBytes) : reply.body.size();
    for (size_t at = 0; at < reply.body.size(); at += piece) {
        if (at > 0 && !Pause(reply.dripPauseMs)) return false;
        if (!SendAll(reply.body.data() + at, std::min(piece, reply.body.size() - at))) return false;
    }
    ::shutdown(AsSocket(socket_), SD_SEND);
    return true;
}

}  // namespace httptest
