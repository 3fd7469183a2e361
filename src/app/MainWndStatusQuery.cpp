// The reply to the sibling tool window's status query.
#include "app/MainWnd.h"

void CMainWnd::ReportToTrellan() {}
