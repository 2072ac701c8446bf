#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Units.h"
#include "ui/ZalPage.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class CFocusLossFilter;

// The drilling properties page: weight on bit, hole drag, mud weight, differential pressure
// and pipe maximum overpull in either unit system, with the string's dry weight, buoyed
// weight and length. Each field is stored as it loses the focus; Next checks them all.
class CDrillPropPage : public CZalPage {
    Q_OBJECT

  public:
    explicit CDrillPropPage(CZalSheet& sheet);

    bool OnWizardNext() override;
    std::string_view HelpTopic() const override { return "zaldd.htm"; }

    // The five fields, in the order of the page.
    enum Field {
        kWeightOnBit = 0,
        kHoleDrag,
        kMudWeight,
        kDiffPressure,
        kMaxOverpull,
        kFieldCount
    };

    UnitSystem GetUnitSystem() const { return unitSystem_; }

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnUnits(UnitSystem value);
    void OnFieldLost(Field field);
    void SetCaptions();
    void Refill();
    void ShowBuoyedWeightFromStoredMud();
    // The edit's text as a number in imperial units.
    double FieldValue(Field field) const;

    UnitSystem unitSystem_ = Imperial;
    std::array<bool, kFieldCount> changed_{};
    std::array<QLineEdit*, kFieldCount> edits_{};
    std::array<QLabel*, kFieldCount> captions_{};
    QLabel* dryWeightCaption_;
    QLabel* dryWeightValue_;
    QLabel* buoyedWeightCaption_;
    QLabel* buoyedWeightValue_;
    QLabel* lengthCaption_;
    QLabel* lengthValue_;
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
    CFocusLossFilter* focusLoss_;
};
