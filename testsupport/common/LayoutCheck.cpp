/*
 * Walks a laid-out control tree and lists what a user would see go wrong, from positions alone or
 * against a picture of the window. CheckLayout starts a descent in which CheckControl measures one
 * control's text and CheckChildren compares a container's children with its box and with each
 * other; the two call each other down the tree and append to one list. LabelsWithoutText makes its
 * own descent and looks for text pixels. Both read the positions the last layout left, so a tree
 * changed since then needs Relayout first.
 */
#include "common/LayoutCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <unordered_map>

#include "base/TextConvert.h"
#include "common/WindowShot.h"

using namespace DuiLib;

namespace testsupport {

namespace {

// An inverted rectangle counts as empty too, not just one of zero size.
bool IsEmpty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

// Shared edges count as inside. The sideways test always applies; the vertical one is dropped for
// the rows of a scrolling list.
bool Contains(const RECT& outer, const RECT& inner, bool checkVertical) {
    const bool across = inner.left >= outer.left && inner.right <= outer.right;
    return across && (!checkVertical || (inner.top >= outer.top && inner.bottom <= outer.bottom));
}

CContainerUI* AsContainer(CControlUI* control) {
    return static_cast<CContainerUI*>(control->GetInterface(L"Container"));
}

std::wstring ShortName(CControlUI* control) {
    if (!control->GetName().IsEmpty()) return control->GetName().str();
    std::wstring out = control->GetClass();
    // A combo's text is its selected row; a container's text is not shown.
    if (!control->GetInterface(L"Combo") && !AsContainer(control) && !control->GetText().IsEmpty()) {
        out += L"(" + std::wstring(control->GetText().str()) + L")";
    }
    return out;
}

std::wstring RectText(const RECT& rc) {
    return L"[" + std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) + L"," +
           std::to_wstring(rc.right) + L"," + std::to_wstring(rc.bottom) + L"]";
}

// The room a single-line text needs in the control's font, with the control's text padding.
bool TextNeeds(CControlUI* control, SIZE& need, SIZE& has) {
    auto* label = static_cast<CLabelUI*>(control->GetInterface(L"Label"));
    if (!label || control->GetInterface(L"Edit") || control->GetInterface(L"RichEdit")) return false;
    const UINT style = label->GetTextStyle();
    // Several lines wrap, and an ellipsis is the layout's own choice to cut the text.
    if (!(style & DT_SINGLELINE) || (style & DT_END_ELLIPSIS)) return false;
    const CDuiString text = control->GetText();
    CPaintManagerUI* pm = control->GetManager();
    // Tagged text is measured by its own renderer, without its tags.
    if (text.IsEmpty() || !pm || wcschr(text.GetData(), L'<')) return false;
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The manager's font is selected for measuring, and the old one goes back before the DC is
    // deleted, so the font is not left selected in it.
    HGDIOBJ old = ::SelectObject(dc, pm->GetFont(label->GetFont()));
    // DT_CALCRECT draws nothing and grows this rectangle from zero, so its right and bottom become
    // the text's width and height. DT_NOPREFIX measures an ampersand as a character.
    RECT rc = {0, 0, 0, 0};
    ::DrawTextW(dc, text.GetData(), -1, &rc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    const RECT padding = label->GetTextPadding();
    // Text of 44 x 17 with 4 of padding left and right needs 52 x 17; a 40 x 28 control fails on
    // width alone, though its height is enough.
    need = SIZE{rc.right + padding.left + padding.right, rc.bottom + padding.top + padding.bottom};
    has = SIZE{control->GetWidth(), control->GetHeight()};
    return need.cx > has.cx || need.cy > has.cy;
}

void CheckChildren(CContainerUI* parent, std::vector<LayoutFault>& faults);

void CheckControl(CControlUI* control, std::vector<LayoutFault>& faults) {
    SIZE need = {}, has = {};
    if (TextNeeds(control, need, has)) {
        faults.push_back(LayoutFault{ControlPath(control), L"text needs " + std::to_wstring(need.cx) +
                                                               L" x " + std::to_wstring(need.cy) + L", has " +
                                                               std::to_wstring(has.cx) + L" x " +
                                                               std::to_wstring(has.cy)});
    }
    // A combo's rows are laid out in its drop-down, never inside the combo.
    if (control->GetInterface(L"Combo")) return;
    if (CContainerUI* container = AsContainer(control)) CheckChildren(container, faults);
}

void CheckChildren(CContainerUI* parent, std::vector<LayoutFault>& faults) {
    const RECT& outer = parent->GetPos();
    // A scrolling list holds rows above and below its height; those are scrolled, not clipped.
    const bool scrolls = parent->GetInterface(L"ScrollLayout") != nullptr;
    // Children that take part in the overlap test below; hidden, disabled, empty and scrolled-out
    // ones never get in.
    std::vector<CControlUI*> shown;
    for (int i = 0; i < parent->GetCount(); ++i) {
        CControlUI* c = parent->GetItemAt(i);
        if (!c->IsVisible() || !c->IsEnabled()) continue;
        const RECT& rc = c->GetPos();
        // Without an area it can neither stick out nor overlap, but its text is still measured: a
        // label squeezed to zero width is reported as lacking room.
        if (IsEmpty(rc)) {
            CheckControl(c, faults);
            continue;
        }
        // A row wholly out of view is skipped with everything it holds. One cut by the edge stays
        // and is tested sideways.
        if (scrolls && (rc.bottom <= outer.top || rc.top >= outer.bottom)) continue;
        if (!Contains(outer, rc, !scrolls)) {
            faults.push_back(LayoutFault{ControlPath(c), L"outside " + ControlPath(parent) + L" " +
                                                             RectText(rc) + L" in " + RectText(outer)});
        }
        // A child already reported as outside is still compared and descended into, so one control
        // can give several faults.
        shown.push_back(c);
        CheckControl(c, faults);
    }
    // Starting j after i takes each pair once: four children give six comparisons.
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            // A floating control lies over the flow of its siblings by design; two floats must not meet.
            if (shown[i]->IsFloat() != shown[j]->IsFloat()) continue;
            RECT both;
            // Neighbours that merely share an edge do not intersect, so rows packed edge to edge
            // pass.
            if (!::IntersectRect(&both, &shown[i]->GetPos(), &shown[j]->GetPos())) continue;
            faults.push_back(LayoutFault{ControlPath(shown[i]), L"overlaps " + ControlPath(shown[j]) + L" " +
                                                                    RectText(shown[i]->GetPos()) + L" and " +
                                                                    RectText(shown[j]->GetPos())});
        }
    }
}

// The part of a control not cut away by its ancestors.
RECT VisiblePart(CControlUI* control) {
    RECT rc = control->GetPos();
    for (CControlUI* p = control->GetParent(); p; p = p->GetParent()) {
        if (!::IntersectRect(&rc, &rc, &p->GetPos())) return RECT{0, 0, 0, 0};
    }
    return rc;
}

// The control's box less its text padding and edge, cut to what its ancestors let show. A box from
// 10 to 110 across with 5 of padding each side gives 17 to 103. Padding wider than the box gives
// an empty result.
RECT TextArea(CControlUI* control) {
    RECT padding = {0, 0, 0, 0};
    if (auto* combo = static_cast<CComboUI*>(control->GetInterface(L"Combo"))) {
        padding = combo->GetTextPadding();
    } else if (auto* label = static_cast<CLabelUI*>(control->GetInterface(L"Label"))) {
        padding = label->GetTextPadding();
    }
    RECT rc = control->GetPos();
    // Borders and rounded corners are not text.
    const int edge = 2;
    rc = RECT{rc.left + padding.left + edge, rc.top + padding.top + edge, rc.right - padding.right - edge,
              rc.bottom - padding.bottom - edge};
    const RECT visible = VisiblePart(control);
    if (!::IntersectRect(&rc, &rc, &visible)) return RECT{0, 0, 0, 0};
    return rc;
}

// Takes the commonest colour as background and asks whether at least three pixels stand out from
// it, so one or two stray pixels do not pass for text.
bool HasTwoColours(const WindowShot& shot, const RECT& area) {
    std::unordered_map<DWORD, int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) ++counts[shot.Pixel(x, y)];
    }
    DWORD background = 0;
    int most = -1;
    for (const auto& c : counts) {
        if (c.second > most) {
            most = c.second;
            background = c.first;
        }
    }
    // One channel differing by 40 is enough. Against 0x202020, 0x204820 stands out (0x48 - 0x20 =
    // 40), while 0x404040 does not, being 32 away in each. The top byte is ignored.
    auto distinct = [background](DWORD c) {
        const int shifts[] = {0, 8, 16};
        for (int s : shifts) {
            if (std::abs(static_cast<int>((c >> s) & 0xFF) - static_cast<int>((background >> s) & 0xFF)) >=
                40)
                return true;
        }
        return false;
    };
    int marks = 0;
    for (const auto& c : counts) {
        if (distinct(c.first)) marks += c.second;
    }
    return marks >= 3;
}

// Unlike the layout check, this does not skip disabled controls. Paths are added in tree order, a
// parent before its children.
void CollectUndrawn(const WindowShot& shot, CControlUI* control, std::vector<std::wstring>& out) {
    if (!control->IsVisible()) return;
    const bool texted = (control->GetInterface(L"Label") || control->GetInterface(L"Combo")) &&
                        !control->GetInterface(L"RichEdit") && !control->GetText().IsEmpty();
    // A row scrolled out of its list is not shown at all; a label pushed out of its box is the layout
    // check's to report.
    if (texted && !IsEmpty(VisiblePart(control))) {
        const RECT area = TextArea(control);
        // A control that shows but whose text area is empty is reported without reading a pixel.
        if (IsEmpty(area) || !HasTwoColours(shot, area)) out.push_back(ControlPath(control));
    }
    if (control->GetInterface(L"Combo")) return;
    if (CContainerUI* container = AsContainer(control)) {
        for (int i = 0; i < container->GetCount(); ++i) CollectUndrawn(shot, container->GetItemAt(i), out);
    }
}

}  // namespace

// The climb stops at the nearest named ancestor, so a path has at most two parts. Unnamed siblings
// of the same class and text get the same path.
std::wstring ControlPath(CControlUI* control) {
    std::wstring own = ShortName(control);
    if (!control->GetName().IsEmpty()) return own;
    for (CControlUI* p = control->GetParent(); p; p = p->GetParent()) {
        if (!p->GetName().IsEmpty()) return p->GetName().str() + std::wstring(L"/") + own;
    }
    return own;
}

// A null, hidden or disabled root gives an empty list, just as a faultless tree does, so a test
// should make sure of its root first. The root's own box is compared with nothing.
std::vector<LayoutFault> CheckLayout(CControlUI* root) {
    std::vector<LayoutFault> faults;
    if (root && root->IsVisible() && root->IsEnabled()) CheckControl(root, faults);
    return faults;
}

void BuildAt(DetachedTree& tree, const wchar_t* layout, int cx, int cy, int dpi,
             IDialogBuilderCallback* callback) {
    // The DPI is set before the build, so the layout is built at that scale. At 144 DPI, 800 x 600
    // becomes 1200 x 900.
    tree.pm.SetDPI(dpi);
    tree.Build(layout, MulDiv(cx, dpi, 96), MulDiv(cy, dpi, 96), callback);
}

void Relayout(DetachedTree& tree) { tree.pm.UpdateLayout(); }

std::string Describe(const std::vector<LayoutFault>& faults) {
    std::wstring text;
    for (const auto& f : faults) text += L"  " + f.control + L": " + f.problem + L"\n";
    return WideToUtf8(text.c_str());
}

// Control positions serve directly as pixel coordinates, so the picture must show this tree in its
// present layout, with the same origin.
std::vector<std::wstring> LabelsWithoutText(const WindowShot& shot, CControlUI* root) {
    std::vector<std::wstring> out;
    if (root) CollectUndrawn(shot, root, out);
    return out;
}

}  // namespace testsupport
