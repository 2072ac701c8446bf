#pragma once

#include "ui/AddSizeDlg.h"

// A drilling bit size: hole diameter, length and weight.
class CAddBitSizeDlg : public CAddSizeDlg {
    Q_OBJECT

  public:
    CAddBitSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

  protected:
    std::string CheckEntries() const override;
    Names ComposeNames() const override;
    bool InsertEntry(const std::string& imperialName) override;

  private:
    int holeDiameter_;
    int length_;
    int weight_;
};
