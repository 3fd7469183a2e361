#pragma once
// A check of a laid-out control tree as the user would meet it: every visible, enabled control lies
// inside its parent, overlaps no sibling it does not float over, and has room for its text. Layout tests
// build a layout detached at a window size (and DPI) and check it; screenshot tests check the window's
// own tree and that every label drew its text.
#include <windows.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "ui/UILib.h"

namespace testsupport {

class WindowShot;

struct LayoutFault {
    std::wstring control;  // the control, after its nearest named ancestor: "deng_fx_layout/Label(方向)"
    std::wstring problem;  // "outside <parent>", "overlaps <sibling>", "text needs 52 x 17, has 40 x 28"
};

// Faults of the tree under root as it is laid out now. Controls that are hidden, or disabled (with
// everything they hold), are left out; so are the rows of a combo, which live in its drop-down, and the
// part of a scrolling list beyond its height.
std::vector<LayoutFault> CheckLayout(DuiLib::CControlUI* root);

// Builds a layout (a file under the resource path, or layout text) into `tree` at cx x cy in skin units
// (96 DPI) with the manager at `dpi`, so the window is cx x cy scaled.
void BuildAt(DetachedTree& tree, const wchar_t* layout, int cx, int cy, int dpi = 96,
             DuiLib::IDialogBuilderCallback* callback = nullptr);

// Lays the tree out again after a change of what it shows.
void Relayout(DetachedTree& tree);

// One line per fault, for a failure message (UTF-8).
std::string Describe(const std::vector<LayoutFault>& faults);

// Visible labels, buttons, options and combos with text whose text area shows a single colour in the
// picture: text that was not drawn, drawn in the background's colour, or pushed out of its box.
std::vector<std::wstring> LabelsWithoutText(const WindowShot& shot, DuiLib::CControlUI* root);

// A control's name for a report: its nearest named ancestor, then its own name or its class and text.
std::wstring ControlPath(DuiLib::CControlUI* control);

}  // namespace testsupport
