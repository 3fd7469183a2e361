#pragma once
// The library's text boxes, lists, combos, palette, menus, tray icon and extra drawing in one include.
#include "ui/UIColorPalette.h"
#include "ui/UICombo.h"
#include "ui/UIEdit.h"
#include "ui/UIList.h"
#include "ui/UIListElements.h"
#include "ui/UIMenu.h"
#include "ui/UIRichEdit.h"
#include "ui/UIScrollLayout.h"
#include "ui/UITrayIcon.h"
