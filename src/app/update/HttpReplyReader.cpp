/*
 * Drains the response in chunks of at most 64 KB, copying what fits and ending the text with a
 * zero. A failed query or read ends the loop just as the end of the body does, so the count alone
 * does not tell them apart.
 */
#include "app/update/HttpReplyReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Bounds one read whatever size the query announces.
constexpr DWORD kMaxChunkBytes = 64 * 1024;

}  // namespace

int ReadReplyBody(HINTERNET request, HttpReplyBuffer& reply) {
    const size_t capacity = reply.size() - 1;
    size_t kept = 0;
    std::vector<char> chunk;
    for (;;) {
        DWORD available = 0;
        if (!::WinHttpQueryDataAvailable(request, &available) || available == 0) break;
        chunk.resize(std::min(available, kMaxChunkBytes));
        DWORD read = 0;
        if (!::WinHttpReadData(request, chunk.data(), static_cast<DWORD>(chunk.size()), &read) || read == 0)
            break;
        // Falls to 0 once the buffer is full and cannot wrap, since kept never exceeds capacity.
        const size_t take = std::min(static_cast<size_t>(read), capacity - kept);
        if (take > 0) std::memcpy(reply.data() + kept, chunk.data(), take);
        kept += take;
    }
    reply[kept] = 0;
    return static_cast<int>(kept);
}
