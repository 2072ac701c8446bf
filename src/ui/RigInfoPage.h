#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <string_view>

#include "ui/ZalPage.h"

class QLineEdit;
class CFocusLossFilter;

// The company and rig page: the eleven company, contact, rig and tool texts the printed
// reports show. Leaving an edited field stores all eleven with the current time.
class CRigInfoPage : public CZalPage {
    Q_OBJECT

  public:
    static constexpr int kFieldCount = 11;

    explicit CRigInfoPage(CZalSheet& sheet);

    std::string_view HelpTopic() const override { return "zalci.htm"; }

    // The clock that dates the stored texts; the default is the system's.
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    QLineEdit* Edit(int field) const { return edits_[field]; }

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;

  private:
    void LoadRigInfo();
    void SaveRigInfo();

    std::array<QLineEdit*, kFieldCount> edits_{};
    std::array<bool, kFieldCount> changed_{};
    std::function<std::time_t()> clock_;
    CFocusLossFilter* focusLoss_;
};
