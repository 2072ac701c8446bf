#pragma once

#include "ui/AddSizeDlg.h"

// A drill pipe, heavy weight, drill collar or monel collar size: outside diameter and weight
// per foot.
class CAddPipeSizeDlg : public CAddSizeDlg {
    Q_OBJECT

  public:
    CAddPipeSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent);

  protected:
    std::string CheckEntries() const override;
    Names ComposeNames() const override;
    bool InsertEntry(const std::string& imperialName) override;

  private:
    int outsideDiameter_;
    int weightPerFoot_;
};
