#pragma once
// Every multi-byte value of a wire record or device image travels low byte first. Records split values into
// bytes and read them back only through these helpers, so the byte order is written once.
//
// Fixed arrays with a fixed offset are checked when compiling: PutLe16<5>(frame.bytes, offset).
// Buffers known only at run time are checked then: a value that would not lie wholly inside the buffer is
// neither written nor read (false, and 0 for a read).
#include <array>
#include <cstddef>
#include <cstdint>

namespace le_detail {

template <typename Value>
constexpr void Put(uint8_t* bytes, Value value) {
    for (size_t i = 0; i < sizeof(Value); ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <typename Value>
constexpr Value Get(const uint8_t* bytes) {
    Value value = 0;
    for (size_t i = 0; i < sizeof(Value); ++i) value = static_cast<Value>(value | Value(bytes[i]) << (8 * i));
    return value;
}

constexpr bool Fits(size_t size, size_t offset, size_t width) {
    return offset <= size && size - offset >= width;
}

template <typename Value>
bool PutBounded(uint8_t* bytes, size_t size, size_t offset, Value value) {
    if (bytes == nullptr || !Fits(size, offset, sizeof(Value))) return false;
    Put(bytes + offset, value);
    return true;
}

template <typename Value>
bool GetBounded(const uint8_t* bytes, size_t size, size_t offset, Value& value) {
    value = 0;
    if (bytes == nullptr || !Fits(size, offset, sizeof(Value))) return false;
    value = Get<Value>(bytes + offset);
    return true;
}

}  // namespace le_detail

// Fixed arrays, offset checked at compile time.
template <size_t Offset, size_t N>
constexpr void PutLe16(uint8_t (&bytes)[N], uint16_t value) {
    static_assert(Offset + 2 <= N, "a 16-bit value must lie inside the record");
    le_detail::Put(bytes + Offset, value);
}

template <size_t Offset, size_t N>
constexpr void PutLe32(uint8_t (&bytes)[N], uint32_t value) {
    static_assert(Offset + 4 <= N, "a 32-bit value must lie inside the record");
    le_detail::Put(bytes + Offset, value);
}

template <size_t Offset, size_t N>
constexpr uint16_t GetLe16(const uint8_t (&bytes)[N]) {
    static_assert(Offset + 2 <= N, "a 16-bit value must lie inside the record");
    return le_detail::Get<uint16_t>(bytes + Offset);
}

template <size_t Offset, size_t N>
constexpr uint32_t GetLe32(const uint8_t (&bytes)[N]) {
    static_assert(Offset + 4 <= N, "a 32-bit value must lie inside the record");
    return le_detail::Get<uint32_t>(bytes + Offset);
}

template <size_t Offset, size_t N>
constexpr void PutLe16(std::array<uint8_t, N>& bytes, uint16_t value) {
    static_assert(Offset + 2 <= N, "a 16-bit value must lie inside the record");
    le_detail::Put(bytes.data() + Offset, value);
}

template <size_t Offset, size_t N>
constexpr uint16_t GetLe16(const std::array<uint8_t, N>& bytes) {
    static_assert(Offset + 2 <= N, "a 16-bit value must lie inside the record");
    return le_detail::Get<uint16_t>(bytes.data() + Offset);
}

// Buffers of run-time size.
inline bool PutLe16(uint8_t* bytes, size_t size, size_t offset, uint16_t value) {
    return le_detail::PutBounded(bytes, size, offset, value);
}

inline bool PutLe32(uint8_t* bytes, size_t size, size_t offset, uint32_t value) {
    return le_detail::PutBounded(bytes, size, offset, value);
}

inline bool GetLe16(const uint8_t* bytes, size_t size, size_t offset, uint16_t& value) {
    return le_detail::GetBounded(bytes, size, offset, value);
}

inline bool GetLe32(const uint8_t* bytes, size_t size, size_t offset, uint32_t& value) {
    return le_detail::GetBounded(bytes, size, offset, value);
}
