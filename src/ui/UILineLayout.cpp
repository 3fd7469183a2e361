#include "ui/UILineLayout.h"

#include <algorithm>

#include "ui/UIControl.h"

namespace DuiLib {

namespace {

// The same arithmetic serves both directions: "main" runs along the line, "cross" across it.
struct Axis {
    bool horizontal;
    int Fixed(CControlUI* c) const { return horizontal ? c->GetFixedWidth() : c->GetFixedHeight(); }
    int FixedCross(CControlUI* c) const { return horizontal ? c->GetFixedHeight() : c->GetFixedWidth(); }
    int Min(CControlUI* c) const { return horizontal ? c->GetMinWidth() : c->GetMinHeight(); }
    int Max(CControlUI* c) const { return horizontal ? c->GetMaxWidth() : c->GetMaxHeight(); }
    int MinCross(CControlUI* c) const { return horizontal ? c->GetMinHeight() : c->GetMinWidth(); }
    int MaxCross(CControlUI* c) const { return horizontal ? c->GetMaxHeight() : c->GetMaxWidth(); }
    int Before(const RECT& p) const { return horizontal ? p.left : p.top; }
    int After(const RECT& p) const { return horizontal ? p.right : p.bottom; }
    int CrossBefore(const RECT& p) const { return horizontal ? p.top : p.left; }
    int CrossAfter(const RECT& p) const { return horizontal ? p.bottom : p.right; }
};

// Shares the room left by the fixed children among those without a fixed length, equally but within each
// one's minimum and maximum: a child held at a limit takes that and the others share what remains, until no
// share breaks a limit. The last free child takes the odd pixels so the line ends at the inner edge.
void ShareRoom(const std::vector<CControlUI*>& placed, const Axis& axis, int room, std::vector<int>& length,
               std::vector<bool>& settled) {
    for (;;) {
        int freeCount = 0;
        for (size_t i = 0; i < placed.size(); ++i) freeCount += settled[i] ? 0 : 1;
        if (freeCount == 0) return;
        const int share = std::max(0, room) / freeCount;
        // Which way the limits push the shares decides which children settle this round, as in a flexible
        // box: minimums when the limited total is larger than the room, maximums when it is smaller.
        int excess = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!settled[i]) excess += ClampLength(share, axis.Min(placed[i]), axis.Max(placed[i])) - share;
        }
        if (excess == 0) {
            int left = std::max(0, room);
            int seen = 0;
            for (size_t i = 0; i < placed.size(); ++i) {
                if (settled[i]) continue;
                const bool last = ++seen == freeCount;
                length[i] = ClampLength(last ? left : share, axis.Min(placed[i]), axis.Max(placed[i]));
                left -= length[i];
            }
            return;
        }
        for (size_t i = 0; i < placed.size(); ++i) {
            if (settled[i]) continue;
            const int limited = ClampLength(share, axis.Min(placed[i]), axis.Max(placed[i]));
            if ((excess > 0 && limited > share) || (excess < 0 && limited < share)) {
                length[i] = limited;
                settled[i] = true;
                room -= limited;
            }
        }
    }
}

}  // namespace

int ClampLength(int length, int minLength, int maxLength) {
    if (maxLength > 0) length = std::min(length, maxLength);
    return std::max(length, minLength);
}

void PlaceInLine(const std::vector<CControlUI*>& items, const RECT& inner, int childPadding,
                 bool horizontal) {
    const Axis axis{horizontal};
    std::vector<CControlUI*> placed;
    for (CControlUI* c : items) {
        if (c->IsVisible() && !c->IsFloat()) placed.push_back(c);
    }
    if (placed.empty()) return;

    const int mainStart = horizontal ? inner.left : inner.top;
    const int mainLength = horizontal ? inner.right - inner.left : inner.bottom - inner.top;
    const int crossStart = horizontal ? inner.top : inner.left;
    const int crossEnd = horizontal ? inner.bottom : inner.right;

    std::vector<int> length(placed.size(), 0);
    std::vector<bool> settled(placed.size(), false);
    int room = mainLength - childPadding * static_cast<int>(placed.size() - 1);
    for (size_t i = 0; i < placed.size(); ++i) {
        CControlUI* c = placed[i];
        RECT p = c->GetPadding();
        room -= axis.Before(p) + axis.After(p);
        if (axis.Fixed(c) > 0) {
            length[i] = ClampLength(axis.Fixed(c), axis.Min(c), axis.Max(c));
            settled[i] = true;
            room -= length[i];
        }
    }
    ShareRoom(placed, axis, room, length, settled);

    int pos = mainStart;
    for (size_t i = 0; i < placed.size(); ++i) {
        CControlUI* c = placed[i];
        RECT p = c->GetPadding();
        pos += axis.Before(p);
        const int crossFrom = crossStart + axis.CrossBefore(p);
        const int crossFill = crossEnd - axis.CrossAfter(p) - crossFrom;
        const int cross = ClampLength(axis.FixedCross(c) > 0 ? axis.FixedCross(c) : crossFill,
                                      axis.MinCross(c), axis.MaxCross(c));
        RECT rc = horizontal ? RECT{pos, crossFrom, pos + length[i], crossFrom + cross}
                             : RECT{crossFrom, pos, crossFrom + cross, pos + length[i]};
        c->SetPos(rc, false);
        pos += length[i] + axis.After(p) + childPadding;
    }
}

}  // namespace DuiLib
