/*
 * Fills a wizard page's header from two string resources; the help topic is kept as a view, so its
 * characters must outlive the page.
 */
#include "ui/PlainPage.h"

#include "platform/Latin1Text.h"
#include "platform/ResourceIds.h"

CPlainPage::CPlainPage(CZalSheet& sheet, int titleId, int subtitleId, std::string_view helpTopic)
    : CZalPage(sheet), helpTopic_(helpTopic) {
    setTitle(FromBytes(res::LoadString(titleId)));
    setSubTitle(FromBytes(res::LoadString(subtitleId)));
}
