#pragma once
// The image a keyboard or mouse downloads its macros (and the mouse its shoot data) in: a 16-byte header,
// one 16-bit offset per block, then the blocks back to back, each a count, 2 reserved bytes and its packets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "macro/MacroEvent.h"
#include "macro/MacroFiles.h"

constexpr size_t kEventAreaHeaderSize = 16;
constexpr uint16_t kEventAreaMagic = 0x55AA;
// Device macro memory is reported in units of this many bytes.
constexpr size_t kMacroMemoryUnit = 128;

using EventBlock = std::vector<MacroEventPacket>;

// 16 + 6 per block + 4 per event.
size_t EventBlockAreaSize(const std::vector<EventBlock>& blocks);
// 0 when the area fits; otherwise the excess in 4-byte events plus one.
int EventAreaExcess(size_t areaSize, size_t capacity);
// Lays the blocks out; false (and an empty area) when a size, count or offset would not fit its 16 bits.
bool BuildEventBlockArea(const std::vector<EventBlock>& blocks, std::vector<uint8_t>& area);

// Macro download results, as the device objects report them.
constexpr int kMacroAreaBuilt = 0;
constexpr int kMacroAreaUnbuildable = -1;

// Reads each listed macro once (list indexes into "macro.config"; an index without a macro gives an empty
// block), checks the area against capacityBytes and builds it. Returns kMacroAreaBuilt, the excess count of
// EventAreaExcess, or kMacroAreaUnbuildable. eventCounts, when given, receives each block's event count.
int BuildMacroArea(const CMacroFolder& folder, const std::vector<MacroListEntry>& list,
                   const std::vector<int>& macroIndexes, size_t capacityBytes, std::vector<uint8_t>& area,
                   std::vector<int>* eventCounts = nullptr);
