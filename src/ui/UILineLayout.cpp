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
    int Before(const RECT& p) const { return horizontal ? p.left : p.top; }
    int After(const RECT& p) const { return horizontal ? p.right : p.bottom; }
    int CrossBefore(const RECT& p) const { return horizontal ? p.top : p.left; }
    int CrossAfter(const RECT& p) const { return horizontal ? p.bottom : p.right; }
};

}  // namespace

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

    int used = childPadding * static_cast<int>(placed.size() - 1);
    int autoCount = 0;
    for (CControlUI* c : placed) {
        RECT p = c->GetPadding();
        used += axis.Before(p) + axis.After(p);
        if (axis.Fixed(c) > 0) {
            used += axis.Fixed(c);
        } else {
            ++autoCount;
        }
    }
    const int spare = std::max(0, mainLength - used);
    int autoLeft = autoCount;
    int spareLeft = spare;

    int pos = mainStart;
    for (CControlUI* c : placed) {
        RECT p = c->GetPadding();
        int length = axis.Fixed(c);
        if (length <= 0) {
            // The last auto child takes the remainder so the line ends exactly at the inner edge.
            length = autoLeft == 1 ? spareLeft : spare / autoCount;
            length = std::max(length, axis.Min(c));
            if (axis.Max(c) > 0) length = std::min(length, axis.Max(c));
            spareLeft -= length;
            --autoLeft;
        }
        pos += axis.Before(p);
        const int crossFrom = crossStart + axis.CrossBefore(p);
        int crossTo = crossEnd - axis.CrossAfter(p);
        if (axis.FixedCross(c) > 0) crossTo = crossFrom + axis.FixedCross(c);
        RECT rc = horizontal ? RECT{pos, crossFrom, pos + length, crossTo}
                             : RECT{crossFrom, pos, crossTo, pos + length};
        c->SetPos(rc, false);
        pos += length + axis.After(p) + childPadding;
    }
}

}  // namespace DuiLib
