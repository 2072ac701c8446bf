#pragma once

#include "ui/AddSizeDlg.h"

// A stabilizer, reamer, keyseat wiper, shock tool, mud motor, motor buddy or bit bull size:
// diameter, inside diameter, length and weight.
class CAddToolSizeDlg : public CAddSizeDlg {
    Q_OBJECT

  public:
    CAddToolSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

  protected:
    std::string CheckEntries() const override;
    Names ComposeNames() const override;
    bool InsertEntry(const std::string& imperialName) override;
    bool ReportsFailedInsertion() const override { return true; }

  private:
    bool IsGaugeTool() const;
    // The length in feet, as the table takes it (the bit bull's is typed in inches).
    double LengthFt() const;

    int diameter_;
    int insideDiameter_;
    int length_;
    int weight_;
};
