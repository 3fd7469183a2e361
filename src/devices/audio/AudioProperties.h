#pragma once
// The exchange of named property values with the audio library over five 1024-byte buffers owned here,
// each cleared before use. A set passes the value in the first four bytes (an int32, or a float for the
// volumes); a get receives wide decimal text, read up to 511 characters whatever the library left in the
// buffer and parsed in the C locale.
#include <array>
#include <cstdint>
#include <string>

#include "devices/audio/AudioLibrary.h"

// The parameter block of one call: none, a channel, or the surround selector {4, -1, 0}.
struct AudioBlock {
    int count = 0;
    int32_t words[3] = {};

    static AudioBlock None() { return {}; }
    static AudioBlock Channel(int32_t channel) { return {1, {channel, 0, 0}}; }
    static AudioBlock SurroundSelector() { return {3, {4, -1, 0}}; }
};

// Which buffer a call uses: the set's value and block, the read's value and block, and the value of the
// output endpoint's reads while defaults are ensured.
enum AudioBufferUse { kAudioSetValue, kAudioSetBlock, kAudioGetValue, kAudioGetBlock, kAudioEnsureValue };

class CAudioProperties {
public:
    static constexpr int kBufferCount = 5;
    static constexpr size_t kBufferBytes = 1024;
    static constexpr size_t kAnswerChars = 511;

    explicit CAudioProperties(CAudioLibrary& library) : m_library(library) {}

    bool GetText(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, std::wstring& text,
                 AudioBufferUse use = kAudioGetValue);
    bool GetInt(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, int& value,
                AudioBufferUse use = kAudioGetValue);
    bool GetFloat(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, float& value,
                  AudioBufferUse use = kAudioGetValue);
    bool SetInt(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, int32_t value);
    bool SetFloat(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, float value);

    const uint8_t* Buffer(AudioBufferUse use) const { return m_buffers[use].data(); }

private:
    bool Set(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block, const void* value);
    void* PrepareBlock(AudioBufferUse use, const AudioBlock& block);

    CAudioLibrary& m_library;
    std::array<std::array<uint8_t, kBufferBytes>, kBufferCount> m_buffers{};
};

// The answer's text as an integer or a float, in the C locale; text that starts with no number reads 0.
int ParseAudioInt(const std::wstring& text);
float ParseAudioFloat(const std::wstring& text);
// Level 0-100 from a float 0.0-1.0, truncated toward zero in double precision, as the library means it.
int AudioLevelFromScalar(float scalar);
