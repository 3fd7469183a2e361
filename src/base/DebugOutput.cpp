#include "base/DebugOutput.h"

#include <windows.h>

#include <atomic>
#include <mutex>

namespace {

// The lock is taken only while a sink is set, so the program's own lines never wait on it.
std::atomic<bool> g_hasSink{false};
std::mutex g_sinkLock;
DebugOutputSink g_sink = nullptr;
void* g_sinkContext = nullptr;

}  // namespace

void DebugOutput(const wchar_t* text) {
    if (!text) return;
    OutputDebugStringW(text);
    if (!g_hasSink.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(g_sinkLock);
    if (g_sink) g_sink(text, g_sinkContext);
}

void SetDebugOutputSink(DebugOutputSink sink, void* context) {
    std::lock_guard<std::mutex> guard(g_sinkLock);
    g_sink = sink;
    g_sinkContext = context;
    g_hasSink.store(sink != nullptr, std::memory_order_release);
}
