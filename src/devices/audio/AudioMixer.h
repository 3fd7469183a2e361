#pragma once
// Before Vista the audio set-up opens mixer 0 with callbacks to the owner window and registers that window
// for audio device-interface notifications. Nothing in the program handles what arrives; the handles stay
// open until the process ends.
#include <windows.h>
#include <mmsystem.h>

struct AudioMixerState {
    UINT deviceCount = 0;
    HMIXER handle = nullptr;
    HDEVNOTIFY notification = nullptr;
    MIXERCAPSW caps = {};
};

void OpenAudioMixer(HWND owner, AudioMixerState& state);
