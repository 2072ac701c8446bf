#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Units.h"
#include "model/PhysicalBounds.h"

class CZalSheet;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

// The family of dialogs that add a size to an item table: the sizes are typed in the job's
// unit system, checked, named, confirmed and handed to the table in imperial units; the job
// then reloads its item database. Each member gives its fields, checks, names and insertion.
class CAddSizeDlg : public QDialog {
    Q_OBJECT

  public:
    CAddSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

    std::int32_t Kind() const { return kind_; }
    const std::string& Title() const { return title_; }
    ::UnitSystem UnitSystem() const { return unitSystem_; }

  protected:
    struct Names {
        std::string imperial;  // stored in the table
        std::string metric;    // only shown in the question
    };

    // Fields in tab order; each answers its index.
    int AddNumberField(const char* objectName, std::string imperialLabel, std::string metricLabel,
                       double metricToImperial, double imperialToMetric, int metricDecimals);
    void AddDescriptionField(const char* label);
    // Called by the member's constructor once its fields exist.
    void FinishLayout();

    // The field's number in its imperial unit.
    double Value(int field) const { return numbers_[field].value; }
    // The number in millimetres (kg/m, ...) for a metric name: as typed when the dialog is
    // metric, else the imperial number times its factor.
    double MetricValue(int field) const;
    const std::string& Description() const { return description_; }
    CZalSheet& Job() const { return job_; }

    // "OD must be at most 60 in (1524 mm).\r\n" when the field's number is beyond the
    // quantity's sane range or not finite; empty otherwise. The "greater than zero" checks
    // stay the members' own.
    std::string LimitLine(int field, std::string_view what, Quantity quantity) const;

    // The lines of the failed checks, in their order; empty when all passed.
    virtual std::string CheckEntries() const = 0;
    virtual Names ComposeNames() const = 0;
    // Hands the entry to the table; answers the table's result.
    virtual bool InsertEntry(const std::string& imperialName) = 0;
    // Whether a failed insertion is reported (and the reload skipped).
    virtual bool ReportsFailedInsertion() const { return false; }

  private:
    struct NumberField {
        QLineEdit* edit = nullptr;
        QLabel* label = nullptr;
        std::string imperialLabel;
        std::string metricLabel;
        double metricToImperial = 1.0;
        double imperialToMetric = 1.0;
        int metricDecimals = 2;
        double value = 0.0;  // imperial
        double typed = 0.0;  // the number as typed, in the shown unit
    };

    void TakeField(int field);
    void TakeTexts();
    void ShowLabels();
    void OnUnits(::UnitSystem value);
    void OnOk();

    CZalSheet& job_;
    std::int32_t kind_;
    std::string title_;
    ::UnitSystem unitSystem_;
    std::vector<NumberField> numbers_;
    QLineEdit* descriptionEdit_ = nullptr;
    std::string description_;
    QGridLayout* fieldsLayout_;
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
};

// The dialog for a kind's table (Connection: code 40), or none for a kind without one.
std::unique_ptr<CAddSizeDlg> CreateAddSizeDlg(CZalSheet& job, std::int32_t kind,
                                              std::string_view title, QWidget* parent);
