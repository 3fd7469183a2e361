/*
 * Measures a set of event blocks, compares the size with a capacity and lays the blocks out as one
 * byte image. BuildMacroArea drives the sequence: it reads the macros, checks their total size and
 * only then builds. The size function and the builder must agree on the layout, since the buffer
 * is allocated once from the computed total.
 */
#include "macro/EventBlockArea.h"

#include <cstring>

#include "base/LittleEndian.h"

namespace {

constexpr size_t kBlockHeaderSize = 4;
constexpr size_t kOffsetEntrySize = 2;
constexpr size_t kMax16 = 0xFFFF;

// Every value written here was checked against kMax16 before the area was laid out.
void PutU16(std::vector<uint8_t>& area, size_t at, size_t value) {
    PutLe16(area.data(), area.size(), at, static_cast<uint16_t>(value));
}

}  // namespace

size_t EventBlockAreaSize(const std::vector<EventBlock>& blocks) {
    size_t size = kEventAreaHeaderSize;
    for (const EventBlock& block : blocks) {
        // With 4-byte packets, one block of 3 events takes 2 + 4 + 12 = 18 bytes, which makes an
        // area of 34 with the header.
        size += kOffsetEntrySize + kBlockHeaderSize + block.size() * sizeof(MacroEventPacket);
    }
    return size;
}

int EventAreaExcess(size_t areaSize, size_t capacity) {
    if (areaSize <= capacity) return 0;
    // The added one covers a partial event: 1 byte over gives 1, and 12 bytes over give 4.
    const size_t excess = (areaSize - capacity) / sizeof(MacroEventPacket) + 1;
    return excess > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(excess);
}

bool BuildEventBlockArea(const std::vector<EventBlock>& blocks, std::vector<uint8_t>& area) {
    area.clear();
    const size_t total = EventBlockAreaSize(blocks);
    // Every offset lies below the total, so checking the total covers the offsets too.
    if (total > kMax16 || blocks.size() > kMax16) return false;
    area.assign(total, 0);
    PutU16(area, 0, kEventAreaMagic);
    PutU16(area, 2, total);
    PutU16(area, 4, blocks.size());
    // Blocks start after the whole offset table. With two blocks of 3 and 1 events, the first sits
    // at 20, the second at 36, and the total is 44.
    size_t position = kEventAreaHeaderSize + kOffsetEntrySize * blocks.size();
    for (size_t k = 0; k < blocks.size(); ++k) {
        const EventBlock& block = blocks[k];
        const size_t bytes = block.size() * sizeof(MacroEventPacket);
        PutU16(area, kEventAreaHeaderSize + kOffsetEntrySize * k, position);
        PutU16(area, position, block.size());
        // An empty last block would otherwise index one past the end of the area.
        if (bytes) memcpy(&area[position + kBlockHeaderSize], block.data(), bytes);
        position += kBlockHeaderSize + bytes;
    }
    return true;
}

int BuildMacroArea(const CMacroFolder& folder, const std::vector<MacroListEntry>& list,
                   const std::vector<int>& macroIndexes, size_t capacityBytes, std::vector<uint8_t>& area,
                   std::vector<int>* eventCounts) {
    area.clear();
    std::vector<EventBlock> blocks;
    blocks.reserve(macroIndexes.size());
    for (int index : macroIndexes) blocks.push_back(folder.LoadPackets(list, index));
    // Filled before the size check, so the caller gets the counts even when the area is too large.
    if (eventCounts) {
        eventCounts->clear();
        for (const EventBlock& block : blocks) eventCounts->push_back(static_cast<int>(block.size()));
    }
    const int excess = EventAreaExcess(EventBlockAreaSize(blocks), capacityBytes);
    if (excess > 0) return excess;
    return BuildEventBlockArea(blocks, area) ? kMacroAreaBuilt : kMacroAreaUnbuildable;
}
