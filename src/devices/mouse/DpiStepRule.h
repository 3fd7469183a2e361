#pragma once
// The rule between a DPI stage's slider step (0-96) and the DPI the mouse runs at: 38 DPI a step up to
// step 48, 76 up to step 80 and 152 above. The page shows a step's DPI cut down to a multiple of 100; a
// typed DPI is turned back into the step whose shown DPI is nearest from above.

constexpr int kDpiStepLowest = 0;
constexpr int kDpiStepHighest = 96;
constexpr int kDpiLowest = 608;    // the DPI of step 0
constexpr int kDpiHighest = 7296;  // the DPI of step 96

// The DPI of a step; a step outside 0-96 gives the DPI of the nearer end.
int DpiOfStep(int step);
// What the page shows for a step: its DPI cut down to a multiple of 100.
int ShownDpiOfStep(int step);
// The step of a typed DPI (the edit box clamps it to 608-7296 first): 99 is added so that a shown value
// gives back its own step; below 608 gives step 0, above 7296 step 96.
int DpiStepOfTyped(int dpi);
