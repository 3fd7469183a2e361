#pragma once
// The block the main window hands the sibling tool window "Trellan" when it asks for the program's status:
// 1024 bytes of 32-bit little-endian values, the rest zero. The tool reads a fixed header, the number of
// device categories and one row per category (vendor id, product id, device kind) in table order.
#include <array>
#include <cstddef>
#include <cstdint>

namespace StatusBlock {
inline constexpr size_t kSize = 1024;
inline constexpr uintptr_t kCopyDataId = 5;  // dwData of the WM_COPYDATA that carries it
inline constexpr wchar_t kToolWindowTitle[] = L"Trellan";
// The header: one fixed byte quadruple, each value widened to 32 bits.
inline constexpr uint8_t kHeader[] = {2, 3, 0, 2};
inline constexpr size_t kHeaderOffset = 0;
inline constexpr size_t kRowCountOffset = 16;
inline constexpr size_t kFirstRowOffset = 20;
inline constexpr size_t kRowStride = 12;
inline constexpr size_t kVendorIdInRow = 0;
inline constexpr size_t kProductIdInRow = 4;
inline constexpr size_t kKindInRow = 8;
}  // namespace StatusBlock

using StatusBlockBytes = std::array<uint8_t, StatusBlock::kSize>;

// The block for the device category table as it is.
StatusBlockBytes BuildStatusBlock();
