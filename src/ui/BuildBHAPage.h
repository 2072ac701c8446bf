#pragma once

#include <string>

#include "base/Units.h"
#include "ui/ZalPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class CComponentItem;
class CConnection;
class CItemDatabase;

// The string page: the user builds the drill string from the top down to the bit out of the
// sizes of the item tables, and adds sizes to or deletes sizes from the tables.
class CBuildBHAPage : public CZalPage {
    Q_OBJECT

  public:
    explicit CBuildBHAPage(CZalSheet& sheet);

    bool OnWizardNext() override;
    bool OnWizardBack() override;
    std::string_view HelpTopic() const override { return "zalda.htm"; }

    // The list view's columns.
    enum Column { kNumberColumn = 0, kItemColumn, kSizeColumn, kConnectionColumn };

    // The quantity typed over a row's "No." entry; answers whether the text was taken.
    bool OnQuantityEdited(int row, const QString& text);
    // Whether the row's quantity may be edited (not for the bit).
    bool CanEditQuantity(int row) const;

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MakeAssemblyList();
    void MakeControls();
    void LayOutControls();
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnKindChanged();
    void OnUnits(UnitSystem value);
    void OnAddItemSize();
    void OnAddConnectionSize();
    void OnDeleteSize(bool connection);

    void FillKindList();
    void FillConnectionList();
    void FillSizeList(int slot);
    void FillAssemblyList();
    void RefreshPage(int kindPosition, int connectionPosition, int sizePosition);
    void RefreshKeepingPositions();
    void UpdateTotals();
    void SetTableButtonCaptions(int slot);
    void ShowError(std::string_view text);

    std::int32_t SelectedKind() const;
    int SelectedSlot() const;
    int ConnectionSlot() const;  // -1 when there is none
    int SelectedRow() const;
    // No row selected and none current.
    void ClearRowSelection();
    // The size text of a record in the current units, as the size list shows it.
    std::string SizeText(std::int32_t kind, const CComponentItem& record) const;
    // Everything Add and Insert check before they change the string; false after a message.
    bool TakeQuantity(std::int32_t& quantity);
    bool HasSizeAndConnectionChoice();
    bool SelectedRecords(const CComponentItem*& record, const CConnection*& connection);
    void ShowChangedString();

    UnitSystem unitSystem_ = Imperial;
    int sizeColumnWidth_ = 0;
    QTreeWidget* assemblyList_;
    QComboBox* kindList_;
    QComboBox* sizeList_;
    QComboBox* connectionList_;
    QLineEdit* quantityEdit_;
    QPushButton* addButton_;
    QPushButton* insertButton_;
    QPushButton* deleteButton_;
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
    QPushButton* addSizeButton_;
    QPushButton* addConnectionButton_;
    QPushButton* deleteSizeButton_;
    QPushButton* deleteConnectionButton_;
    QLabel* weightLabel_;
    QLabel* weightValue_;
    QLabel* lengthLabel_;
    QLabel* lengthValue_;
};
