/*
 * Drops repeated presses and button messages before they become steps, comparing each with the one
 * record its recorder last accepted. A zeroed memory stands for nothing accepted yet.
 */
#include "macro/MacroRecordFilter.h"

namespace {

struct KeyMemory {
    uint8_t scanCode = 0;
    uint8_t extended = 0;
};

struct MouseMemory {
    UINT message = 0;
    int xButton = 0;
};

// Touched only on the UI thread, where the hook messages arrive.
KeyMemory g_keys[MacroRecorderCount];
MouseMemory g_mice[MacroRecorderCount];

bool Valid(MacroRecorder recorder) { return recorder >= 0 && recorder < MacroRecorderCount; }

}  // namespace

bool PassKeyRecordFilter(MacroRecorder recorder, bool down, uint8_t scanCode, uint8_t extended) {
    if (!Valid(recorder)) return false;
    KeyMemory& memory = g_keys[recorder];
    const bool same = memory.scanCode == scanCode && memory.extended == extended;
    if (!down) {
        // Only the remembered key's release clears the memory. With A held and B pressed after it,
        // releasing A passes while B stays remembered, so B's repeats are still dropped.
        if (same) memory = KeyMemory();
        return true;
    }
    if (same) return false;
    memory.scanCode = scanCode;
    memory.extended = extended;
    return true;
}

bool PassMouseRecordFilter(MacroRecorder recorder, UINT message, int xButton) {
    if (!Valid(recorder)) return false;
    MouseMemory& memory = g_mice[recorder];
    // A button's release is a different message, so it replaces the press here and the next click
    // passes.
    if (memory.message == message && memory.xButton == xButton) return false;
    memory.message = message;
    memory.xButton = xButton;
    return true;
}

void ResetMacroRecordFilters() {
    for (int i = 0; i < MacroRecorderCount; ++i) {
        g_keys[i] = KeyMemory();
        g_mice[i] = MouseMemory();
    }
}
