#pragma once

#include <string_view>

#include "ui/ZalPage.h"

// A page that shows its header title and subtitle and nothing else yet: the drilling
// properties, jar type, hole condition, company and rig and results pages until they are built.
class CPlainPage : public CZalPage {
    Q_OBJECT

  public:
    CPlainPage(CZalSheet& sheet, int titleId, int subtitleId, std::string_view helpTopic);

    std::string_view HelpTopic() const override { return helpTopic_; }

  private:
    std::string_view helpTopic_;
};
