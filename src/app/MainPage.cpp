/*
 * Binds three notification types to one handler with an empty body, so each of them ends there.
 */
#include "app/MainPage.h"

#include "app/MainWndNotifyNames.h"

CMainPage::CMainPage() {
    BindNotify(NotifyNames::TypeClick, &CMainPage::OnTaken);
    BindNotify(NotifyNames::TypeSelectChanged, &CMainPage::OnTaken);
    BindNotify(NotifyNames::TypeItemClick, &CMainPage::OnTaken);
}

void CMainPage::OnTaken(DuiLib::TNotifyUI&) {}
