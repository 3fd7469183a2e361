#pragma once
// The simulated program's command-line options, shared with what starts it (scripts, the cost benchmark).

namespace SimProgramOptionNames {
inline constexpr wchar_t NoDevice[] = L"--no-device";
inline constexpr wchar_t SilentDevice[] = L"--silent-device";
// Followed by a number of seconds: every device answers while it connects, then stops answering that many
// seconds after its first frame.
inline constexpr wchar_t SilentAfter[] = L"--silent-after";
inline constexpr wchar_t CableOnly[] = L"--cable-only";
inline constexpr wchar_t ReceiverOnly[] = L"--receiver-only";
// One kind of device alone; by default the mouse and the keyboard are both plugged.
inline constexpr wchar_t MouseOnly[] = L"--mouse-only";
inline constexpr wchar_t KeyboardOnly[] = L"--keyboard-only";
// Followed by a light mode number: the mouse's current record starts in that mode at full brightness.
inline constexpr wchar_t LightMode[] = L"--light-mode";
// The update service answers no check, as if the machine were offline.
inline constexpr wchar_t NoUpdateService[] = L"--no-update-service";
// Followed by "off": every device and the light-sync thread run their light passes one by one.
inline constexpr wchar_t LightBatching[] = L"--light-batching";
inline constexpr wchar_t Off[] = L"off";
// Followed by AnimatedLight or BreathingLight: every profile of every device starts in that light.
inline constexpr wchar_t AllLight[] = L"--all-light";
inline constexpr wchar_t AnimatedLight[] = L"animated";    // each kind's animated effect at speed 2
inline constexpr wchar_t BreathingLight[] = L"breathing";  // each kind's breathing at speed 4
// Once every plugged device is in, the current device's light becomes every device's (light sync).
inline constexpr wchar_t LightSync[] = L"--light-sync";
// Followed by a folder that stands for the local application-data folder, so a test's run keeps its files
// (and finds the ones it put there) away from the user's.
inline constexpr wchar_t UserData[] = L"--user-data";
}  // namespace SimProgramOptionNames
