#pragma once
// The audio set-up's two plain system message boxes ("ConfLibInit called failed!", "UpdateAPOAvailable
// failed!"), through one function a test may replace to record them instead of showing them.
using AudioMessageBoxShower = void (*)(const wchar_t* text);

void ShowAudioMessageBox(const wchar_t* text);
// Null puts the system message box back.
void SetAudioMessageBoxShower(AudioMessageBoxShower shower);

inline constexpr wchar_t kConfLibInitFailedText[] = L"ConfLibInit called failed!";
inline constexpr wchar_t kUpdateApoFailedText[] = L"UpdateAPOAvailable failed!";
