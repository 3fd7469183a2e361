#pragma once
// The repeat filter of the recorders. A held key repeats its press until released, and the hook library
// reports a button again if a press slipped past: each recorder keeps what it last accepted and drops the
// same press again. The memory is the process's, one set per recorder, shared by every macro panel, and it
// is forgotten when a recording starts so a key held across stop and start is not lost.
#include <windows.h>

#include <cstdint>

enum MacroRecorder : int {
    MacroRecorderAppend,
    MacroRecorderBefore,
    MacroRecorderAfter,
    MacroRecorderReplace,
    MacroRecorderCount,
};

// False when the key press repeats the last accepted one; a release of that key clears the memory and
// goes on itself.
bool PassKeyRecordFilter(MacroRecorder recorder, bool down, uint8_t scanCode, uint8_t extended);
// False when the message (and for the X buttons their number) repeats the last accepted one.
bool PassMouseRecordFilter(MacroRecorder recorder, UINT message, int xButton);
void ResetMacroRecordFilters();
