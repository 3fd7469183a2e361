// The skin chooser popup of the caption's skin button.
#include "app/window/MainWnd.h"

void CMainWnd::ShowSkinChooser() {}
