#pragma once
// The simulated program's command-line options, shared with what starts it (scripts, the cost benchmark).

namespace SimProgramOptionNames {
inline constexpr wchar_t NoDevice[] = L"--no-device";
inline constexpr wchar_t SilentDevice[] = L"--silent-device";
inline constexpr wchar_t CableOnly[] = L"--cable-only";
inline constexpr wchar_t ReceiverOnly[] = L"--receiver-only";
// One kind of device alone; by default the mouse and the keyboard are both plugged.
inline constexpr wchar_t MouseOnly[] = L"--mouse-only";
inline constexpr wchar_t KeyboardOnly[] = L"--keyboard-only";
// Followed by a light mode number: the mouse's current record starts in that mode at full brightness.
inline constexpr wchar_t LightMode[] = L"--light-mode";
// The update service answers no check, as if the machine were offline.
inline constexpr wchar_t NoUpdateService[] = L"--no-update-service";
}  // namespace SimProgramOptionNames
