/*
 * Runs a page's set-up once, raising the flag first against re-entry.
 */
#include "ui/ZalPage.h"

CZalPage::CZalPage(CZalSheet& sheet) : sheet_(sheet) {}

void CZalPage::Activate() {
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    OnSetActive();
}
