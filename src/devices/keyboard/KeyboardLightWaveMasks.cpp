// The keyboard's wave masks and key press effects. A wave is four layers of bits over the key matrix, one
// byte per column and one bit per row; each layer travels one way across the columns while its bits move
// towards the top or the bottom row, so a wave from one key spreads in four diagonal directions.
#include <algorithm>
#include <cstring>

#include "devices/keyboard/KeyboardLightEngine.h"

namespace {

constexpr int kLastColumn = kKeyMatrixColumns - 1;
// Row bit just under the six visible rows. LightMarkedKeys tests bits 0 to 5 only, so a bit here
// stays dark until an upward layer shifts it to row 5.
constexpr uint8_t kBelowMatrixRow = 6;

// dc and dr are the column and row offsets from the pressed key; rise is added to the neighbour's
// brightness on press and fall is taken off on release. Each offset in the table below has its
// opposite there too, and IsNeighbourKeyHeld depends on that.
struct RippleNeighbour {
    int8_t dc;
    int8_t dr;
    uint8_t rise;
    uint8_t fall;
};

// Close neighbours fall by little on release, the far ones by much.
constexpr RippleNeighbour kRippleNeighbours[] = {
    {0, -1, 150, 15}, {0, 1, 150, 15}, {-1, 0, 150, 15}, {1, 0, 150, 15}, {-1, -1, 90, 15}, {1, -1, 90, 15},
    {-1, 1, 90, 15},  {1, 1, 90, 15},  {0, -2, 90, 90},  {0, 2, 90, 90},  {-2, 0, 60, 90},  {2, 0, 60, 90},
};

}  // namespace

// Joins the four layers of one column into a single row mask. The column is not checked here, so
// callers must keep it within 0 to 22.
uint8_t CKeyboardLightEngine::MaskColumn(int column) const {
    uint8_t m = 0;
    for (const auto& layer : m_waveMasks) m = static_cast<uint8_t>(m | layer[column]);
    return m;
}

// The bit goes into all four layers, so one seed can spread in every direction, and it is ORed in,
// so waves already running carry on. Row 6 is accepted on purpose for the centre wave.
void CKeyboardLightEngine::SetMaskBit(int column, int row) {
    if (column < 0 || column > kLastColumn || row < 0 || row > kBelowMatrixRow) return;
    for (auto& layer : m_waveMasks) layer[column] = static_cast<uint8_t>(layer[column] | 1u << row);
}

void CKeyboardLightEngine::SeedEdgeWave() { SetMaskBit(1, 0); }

// The seed starts unseen at row 6; the first AdvanceWaveMasks brings it to row 5 of column 9
// through layers 0 and 1. Layers 2 and 3 only move it further down, so their copies never show.
void CKeyboardLightEngine::SeedCentreWave() { SetMaskBit(9, kBelowMatrixRow); }

void CKeyboardLightEngine::LightMarkedKeys() {
    const bool multiColor = m_zones.GetEffectSettings().MultiColor != 0;
    for (int column = 0; column < kKeyMatrixColumns; ++column) {
        const uint8_t m = MaskColumn(column);
        if (m == 0) continue;
        for (int row = 0; row < kKeyMatrixRows; ++row) {
            // The shift binds tighter than the AND, so this tests bit number row of the mask.
            if (m & 1u << row) MarkKey(MatrixKey(row, column), multiColor);
        }
    }
}

// Each bit moves one row in its own column and is also copied to the next column in the same row,
// so after n steps a seed's bits lie n row and column moves away from it. Bits shifted past either
// end of the byte are lost.
void CKeyboardLightEngine::AdvanceWaveMasks() {
    uint8_t before[kWaveMaskLayers][kKeyMatrixColumns];
    // Every column must read its neighbours as they were before the step. Updated in place, layers
    // 1 and 2 would read the column just written and carry a bit to the right edge in one call.
    memcpy(before, m_waveMasks, sizeof before);
    auto up = [](uint8_t v) { return static_cast<uint8_t>(v >> 1); };
    auto down = [](uint8_t v) { return static_cast<uint8_t>(v << 1); };
    for (int c = 0; c < kKeyMatrixColumns; ++c) {
        const bool hasRight = c < kLastColumn;
        const bool hasLeft = c > 0;
        // With 0x08 (row 3) in column 9, layer 0 ends with 0x04 in column 9 and 0x08 in column 8.
        // Layers 0 and 3 travel left, layers 1 and 2 right.
        m_waveMasks[0][c] = static_cast<uint8_t>(up(before[0][c]) | (hasRight ? before[0][c + 1] : 0));
        m_waveMasks[3][c] = static_cast<uint8_t>(down(before[3][c]) | (hasRight ? before[3][c + 1] : 0));
        m_waveMasks[1][c] = static_cast<uint8_t>(up(before[1][c]) | (hasLeft ? before[1][c - 1] : 0));
        m_waveMasks[2][c] = static_cast<uint8_t>(down(before[2][c]) | (hasLeft ? before[2][c - 1] : 0));
    }
}

// A flash lights its key once and travels sideways along its row only.
void CKeyboardLightEngine::ClearWaveMasks() {
    // One layer per direction is enough for sideways travel, since SetMaskBit seeds all four
    // alike. Layer 3 then moves left and layer 1 right with their row bits unchanged: a bit in
    // column 5 goes to columns 4 and 6.
    memset(m_waveMasks[0], 0, sizeof m_waveMasks[0]);
    memset(m_waveMasks[2], 0, sizeof m_waveMasks[2]);
    memmove(m_waveMasks[3], m_waveMasks[3] + 1, kLastColumn);
    // The move leaves the old value in the column it came from, so the edge must be emptied or its
    // bits would be fed in again at every step.
    m_waveMasks[3][kLastColumn] = 0;
    memmove(m_waveMasks[1] + 1, m_waveMasks[1], kLastColumn);
    m_waveMasks[1][0] = 0;
}

void CKeyboardLightEngine::DispatchKeyEffect(int key, int action) {
    if (!InKeys(key) || (action != 1 && action != 2)) return;
    switch (ModeCopy()) {
        case KbModeRipple:
            return StartRipple(key, action);
        case KbModeKeyWave:
        case KbModeKeyFlash:
            return StartKeyWave(key, action);
        case KbModeReactiveFade:
            return LightPressedKey(key, action);
        default:
            return;
    }
}

void CKeyboardLightEngine::StartKeyWave(int key, int action) {
    int column = 0;
    int row = 0;
    // Only a press seeds a wave; a release, or a key without a place in the matrix, changes
    // nothing.
    if (action == 1 && FindMatrixPosition(key, column, row)) SetMaskBit(column, row);
}

// Press and release both set full brightness and draw a new colour; only the stored state, 1 or 2,
// tells them apart.
void CKeyboardLightEngine::LightPressedKey(int key, int action) {
    if (!InKeys(key)) return;
    m_keyState[key] = static_cast<uint8_t>(action);
    m_zones.State().keyBrightness[key] = 255;
    m_zones.State().keyColorIndex[key] = RandomColorIndex();
}

void CKeyboardLightEngine::StartRipple(int key, int action) {
    int column = 0;
    int row = 0;
    if (!FindMatrixPosition(key, column, row)) return;
    if (action == 1) {
        m_keyState[key] = 1;
        m_keyHeld[key] = 1;
        m_zones.State().keyBrightness[key] = 255;
        RippleDown(column, row);
    } else if (action == 2) {
        RippleUp(key, column, row);
    }
}

void CKeyboardLightEngine::RippleDown(int column, int row) {
    uint8_t* brightness = m_zones.State().keyBrightness;
    for (const RippleNeighbour& n : kRippleNeighbours) {
        const int k = MatrixKey(row + n.dr, column + n.dc);
        if (!InKeys(k)) continue;
        // The sum is formed as an int and capped before the cast: 150 + 150 gives 255 instead of
        // wrapping.
        brightness[k] = static_cast<uint8_t>(std::min(255, brightness[k] + n.rise));
        m_keyState[k] = 1;
    }
}

// A neighbour still lit by another held key keeps rising with it.
void CKeyboardLightEngine::RippleUp(int key, int column, int row) {
    uint8_t* brightness = m_zones.State().keyBrightness;
    for (const RippleNeighbour& n : kRippleNeighbours) {
        const int c = column + n.dc;
        const int r = row + n.dr;
        const int k = MatrixKey(r, c);
        if (!InKeys(k) || IsNeighbourKeyHeld(c, r, key)) continue;
        m_keyState[k] = 2;
        // Floored at 0: a neighbour two columns away that rose from 0 to 60 would otherwise fall
        // by 90 and wrap to a bright value.
        brightness[k] = static_cast<uint8_t>(std::max(0, brightness[k] - n.fall));
    }
    // The released key is still marked as held here, which is why it is passed as the key to leave
    // out of the search.
    if (!IsNeighbourKeyHeld(column, row, key)) m_keyState[key] = 2;
    m_keyHeld[key] = 0;
}

// Looks for a held key other than the given one at this place or at any ripple offset from it. As
// the offsets are symmetric, those are the keys whose own ripples reach this place.
bool CKeyboardLightEngine::IsNeighbourKeyHeld(int column, int row, int key) const {
    auto heldAt = [&](int c, int r) {
        const int k = MatrixKey(r, c);
        return InKeys(k) && k != key && m_keyHeld[k] != 0;
    };
    if (heldAt(column, row)) return true;
    for (const RippleNeighbour& n : kRippleNeighbours) {
        if (heldAt(column + n.dc, row + n.dr)) return true;
    }
    return false;
}
