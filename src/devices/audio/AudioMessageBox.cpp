/*
 * Shows a text through the installed replacement function, or in a modal system box when none is
 * set.
 */
#include "devices/audio/AudioMessageBox.h"

#include <windows.h>

namespace {

AudioMessageBoxShower g_shower = nullptr;

}  // namespace

void ShowAudioMessageBox(const wchar_t* text) {
    if (g_shower) {
        g_shower(text);
        return;
    }
    MessageBoxW(nullptr, text, L"", MB_OK);
}

void SetAudioMessageBoxShower(AudioMessageBoxShower shower) { g_shower = shower; }
