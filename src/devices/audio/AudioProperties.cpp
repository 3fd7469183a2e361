/*
 * Exchanges named property values with the audio library and converts the text it answers. A get
 * goes through GetText, which clears a value buffer, lets the library fill it and copies the text
 * out for GetInt or GetFloat to parse. A set goes through Set, which hands over four raw bytes.
 * The buffers are shared by successive calls, so an answer must be copied out before the same
 * buffer is used again.
 */
#include "devices/audio/AudioProperties.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <locale>
#include <sstream>

namespace {

// Digits, signs, points and exponents are ASCII; anything else ends the number.
std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        if (c <= 0 || c > 0x7F) break;
        out += static_cast<char>(c);
    }
    return out;
}

template <class T>
T ParseClassic(const std::wstring& text) {
    std::istringstream in(Narrow(text));
    // The classic locale keeps the point as the decimal separator whatever the global locale is,
    // so "0.5" reads as 0.5 everywhere.
    in.imbue(std::locale::classic());
    T value = 0;
    if (!(in >> value)) return 0;
    return value;
}

}  // namespace

// As the C library reads a long: leading blanks, a sign, digits; a value beyond the range saturates.
int ParseAudioInt(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    const bool negative = i < text.size() && text[i] == L'-';
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Stopping at INT_MAX + 1 keeps long digit strings from overflowing and still leaves room
        // for INT_MIN: "-2147483648" comes out exactly, while "2147483648" is cut to INT_MAX
        // below.
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative) return static_cast<int>(std::max(-value, static_cast<long long>(INT_MIN)));
    return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

float ParseAudioFloat(const std::wstring& text) { return static_cast<float>(ParseClassic<double>(text)); }

// 0.5f gives 50, but 0.29f is stored slightly below 0.29 and gives 28.
int AudioLevelFromScalar(float scalar) { return static_cast<int>(static_cast<double>(scalar) * 100.0); }

void* CAudioProperties::PrepareBlock(AudioBufferUse use, const AudioBlock& block) {
    // Null makes the callers pass no parameter address at all. A count may be at most 3, the size
    // of words: a channel copies 4 bytes, the surround selector 12.
    if (block.count == 0) return nullptr;
    m_buffers[use].fill(0);
    std::memcpy(m_buffers[use].data(), block.words, sizeof(int32_t) * block.count);
    return m_buffers[use].data();
}

bool CAudioProperties::GetText(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                               std::wstring& text, AudioBufferUse use) {
    m_buffers[use].fill(0);
    void* value = m_buffers[use].data();
    void* parameters = PrepareBlock(kAudioGetBlock, block);
    // On failure text keeps its old value, and GetInt and GetFloat likewise leave their result
    // alone.
    if (m_library.PropertyControl(id, name, &value, parameters ? &parameters : nullptr, 0) != 0) return false;
    // The library may fill the whole buffer: only the first 511 characters count.
    wchar_t answer[kAnswerChars + 1] = {};
    // This copies 1022 of the 1024 bytes; the last element of answer stays zero and ends the
    // string.
    std::memcpy(answer, m_buffers[use].data(), kAnswerChars * sizeof(wchar_t));
    text = answer;
    return true;
}

bool CAudioProperties::GetInt(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                              int& value, AudioBufferUse use) {
    std::wstring text;
    if (!GetText(id, name, block, text, use)) return false;
    value = ParseAudioInt(text);
    return true;
}

bool CAudioProperties::GetFloat(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                                float& value, AudioBufferUse use) {
    std::wstring text;
    if (!GetText(id, name, block, text, use)) return false;
    value = ParseAudioFloat(text);
    return true;
}

bool CAudioProperties::Set(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                           const void* bytes) {
    m_buffers[kAudioSetValue].fill(0);
    // The pointer must lead to four readable bytes. A float travels as its bit pattern, not as
    // text, so the caller's type must be the one the property takes.
    std::memcpy(m_buffers[kAudioSetValue].data(), bytes, 4);
    void* value = m_buffers[kAudioSetValue].data();
    void* parameters = PrepareBlock(kAudioSetBlock, block);
    return m_library.PropertyControl(id, name, &value, parameters ? &parameters : nullptr, 1) == 0;
}

bool CAudioProperties::SetInt(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                              int32_t value) {
    return Set(id, name, block, &value);
}

bool CAudioProperties::SetFloat(const AudioEndpointId& id, const wchar_t* name, const AudioBlock& block,
                                float value) {
    static_assert(sizeof(float) == 4, "the library takes a single-precision float");
    return Set(id, name, block, &value);
}
