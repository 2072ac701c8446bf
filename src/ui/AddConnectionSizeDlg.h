#pragma once

#include "ui/AddSizeDlg.h"

// A connection: its description and the range of outside diameters it is cut on.
class CAddConnectionSizeDlg : public CAddSizeDlg {
    Q_OBJECT

  public:
    CAddConnectionSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

  protected:
    std::string CheckEntries() const override;
    Names ComposeNames() const override;
    bool InsertEntry(const std::string& imperialName) override;

  private:
    int minOD_;
    int maxOD_;
};
