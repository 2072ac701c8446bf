#pragma once

#include "ui/AddSizeDlg.h"

// A user-defined item: a description, outside and inside diameter, length and weight.
class CAddUserItemDlg : public CAddSizeDlg {
    Q_OBJECT

  public:
    CAddUserItemDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

  protected:
    std::string CheckEntries() const override;
    Names ComposeNames() const override;
    bool InsertEntry(const std::string& imperialName) override;
    bool ReportsFailedInsertion() const override { return true; }

  private:
    int outsideDiameter_;
    int insideDiameter_;
    int length_;
    int weight_;
};
