/*
 * Packs the device category table into a block that starts zeroed: the header goes in first, then
 * the clamped row count and that many rows, so bytes the rows do not reach stay zero.
 */
#include "app/window/StatusBlock.h"

#include "app/discovery/DeviceTables.h"
#include "base/LittleEndian.h"

namespace {

using namespace StatusBlock;

static_assert(kRowCountOffset == kHeaderOffset + 4 * sizeof(kHeader), "the row count follows the header");

// Rows that would not fit the block are left out; the count says how many were written.
constexpr size_t kMaxRows = (kSize - kFirstRowOffset) / kRowStride;

}  // namespace

StatusBlockBytes BuildStatusBlock() {
    StatusBlockBytes block = {};
    uint8_t* bytes = block.data();
    for (size_t i = 0; i < sizeof(kHeader); ++i) PutLe32(bytes, kSize, kHeaderOffset + 4 * i, kHeader[i]);
    // A negative count becomes 0 here; cast directly, it would turn into a huge size_t.
    size_t rows = DeviceCategoryTableCount > 0 ? static_cast<size_t>(DeviceCategoryTableCount) : 0;
    // (1024 - 20) / 12 leaves room for 83 rows, ending at byte 1016; an 84th would lose its kind,
    // at offset 1024.
    if (rows > kMaxRows) rows = kMaxRows;
    PutLe32(bytes, kSize, kRowCountOffset, static_cast<uint32_t>(rows));
    for (size_t i = 0; i < rows; ++i) {
        const DeviceCategoryInfo& row = DeviceCategoryTable[i];
        const size_t at = kFirstRowOffset + kRowStride * i;
        PutLe32(bytes, kSize, at + kVendorIdInRow, static_cast<uint32_t>(row.vendorId));
        PutLe32(bytes, kSize, at + kProductIdInRow, static_cast<uint32_t>(row.productId));
        PutLe32(bytes, kSize, at + kKindInRow, static_cast<uint32_t>(row.deviceType));
    }
    return block;
}
