/*
 * Lets the user put a drill string together from database records and edit the size and connection
 * tables behind them. OnAdd, OnInsert, OnDelete and in-place edits change the sheet's drill
 * string, and the list, totals and diagram are brought into line with it. A row's number in the
 * list equals its section's number in the string, and size and connection entries carry table
 * positions, so the lists must be refilled whenever what they point at changes. RefreshPage does
 * that in a fixed order, kinds before sizes. Going on needs a string that has a bit.
 */
#include "ui/BuildBHAPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "data/ItemDatabase.h"
#include "model/ComponentItem.h"
#include "model/Connection.h"
#include "model/DrillString.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "platform/Latin1Text.h"
#include "platform/ResourceIds.h"
#include "ui/AddSizeDlg.h"
#include "ui/UnitRadios.h"
#include "ui/ZalSheet.h"

namespace {

constexpr std::string_view kErrorMustEnterQuantity = "Must Enter A Quantity!";
constexpr std::string_view kErrorMustSelectConnection = "Must Select a Connection!";
constexpr std::string_view kErrorBitLast = "A Bit Must be the last Item in the Assembly!";
constexpr std::string_view kErrorSelectAssemblyItem =
    "Must select assembly item.\r\nIf none exist use ADD!";
constexpr std::string_view kErrorConnectionDiameter = "Must Enter A Connection Diameter!";
constexpr std::string_view kErrorNothingToDelete = "Nothing selected for Delete!";
constexpr std::string_view kErrorDeleteFailed =
    "Error Encountered.\nEntry not deleted from Database.\nCheck Help system for more "
    "information...";
constexpr std::string_view kErrorNoString = "You MUST create a String to continue!";
constexpr std::string_view kErrorNoBit = "You MUST add a Bit to the String to continue!";
constexpr std::string_view kWarningTitle = "ZAL Warning";
constexpr std::string_view kQuestionTitle = "ZAL Question";
constexpr std::string_view kClearQuestion =
    "This will clear your String Data!\r\nDo you want to continue?";
// OnDeleteSize fills in the entry's name first and its table's title second.
constexpr std::string_view kDeleteQuestion =
    "Are you sure you want to delete the\r\n%s\r\nfrom the %s group?";

constexpr int kNumberColumnWidth = 30;
constexpr int kItemColumnWidth = 100;
constexpr int kSizeColumnWidth = 125;
constexpr int kConnectionColumnWidth = 100;
// The Size column has room from the start for the metric names of every pipe up to 999.9 mm and
// 999.99 kg/m (the shipped tables' longest is "279.4 mm - 449.55 kg/m"); a longer name widens
// it when the string holds one.
constexpr const char* kLongMetricSize = "000.0 mm - 000.00 kg/m";
// Added to a measured text width, which covers the characters only and not the space around them
// in a cell.
constexpr int kCellPadding = 12;
constexpr int kListContentsLength = 18;

// An entry of a drop-down list, with its whole text as its tooltip should it not fit.
void AddListEntry(QComboBox* list, const QString& text, int data) {
    // The data is the item kind in the kind list and the table position in the size and connection
    // lists. Code that reads a choice goes by this number and not by the entry's place in the
    // list.
    list->addItem(text, data);
    list->setItemData(list->count() - 1, text, Qt::ToolTipRole);
}

// For these two kinds OnAdd and OnInsert insist on a connection diameter above zero; the other
// kinds are taken with whatever diameter the chosen connection has.
bool NeedsConnection(std::int32_t kind) {
    return kind == DrillPipe || kind == HeavyWeight;
}

// Only the "No." entry of a row can be edited, and only where the page allows it; the edited
// text goes to the page, which decides whether to take it.
class QuantityDelegate : public QStyledItemDelegate {
  public:
    // The page is also the Qt parent, so the delegate is deleted with it; a view does not take
    // ownership of its delegate.
    explicit QuantityDelegate(CBuildBHAPage& page) : QStyledItemDelegate(&page), page_(page) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Returning no editor is how a delegate keeps a cell closed, so the other columns and the
        // bit's row do not open even though the row itself is flagged as editable or was clicked.
        if (index.column() != CBuildBHAPage::kNumberColumn || !page_.CanEditQuantity(index.row())) {
            return nullptr;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        // The page changes the drill string first. If it refuses the text, the model is not
        // written and the row goes on showing the old quantity.
        if (edit != nullptr && page_.OnQuantityEdited(index.row(), edit->text())) {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

  private:
    CBuildBHAPage& page_;
};

// Fits a remembered list position to a list that may have become shorter: position 5 of 3 entries
// gives 2, and -1 gives 0. An empty list gives -1, which a combo box takes as no selection.
int Clamped(int position, int count) {
    if (count <= 0) {
        return -1;
    }
    return std::clamp(position, 0, count - 1);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

CBuildBHAPage::CBuildBHAPage(CZalSheet& sheet) : CZalPage(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L.  Build String"));
    setTitle(FromBytes(res::LoadString(res::IDS_BUILD_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_BUILD_SUBTITLE)));

    // The list comes first because MakeControls sets its minimum width, and the layout needs the
    // widgets of both.
    MakeAssemblyList();
    MakeControls();
    LayOutControls();

    connect(addButton_, &QPushButton::clicked, this, &CBuildBHAPage::OnAdd);
    connect(insertButton_, &QPushButton::clicked, this, &CBuildBHAPage::OnInsert);
    connect(deleteButton_, &QPushButton::clicked, this, &CBuildBHAPage::OnDelete);
    // The activated signal comes only from the user's own choice, so RefreshPage can set the index
    // without running OnKindChanged in the middle of its work.
    connect(kindList_, &QComboBox::activated, this, &CBuildBHAPage::OnKindChanged);
    connect(addSizeButton_, &QPushButton::clicked, this, &CBuildBHAPage::OnAddItemSize);
    connect(addConnectionButton_, &QPushButton::clicked, this, &CBuildBHAPage::OnAddConnectionSize);
    // Both delete buttons share one method; the flag says whether the connection table is meant.
    connect(deleteSizeButton_, &QPushButton::clicked, this, [this] { OnDeleteSize(false); });
    connect(deleteConnectionButton_, &QPushButton::clicked, this, [this] { OnDeleteSize(true); });
}

// The string's list: one row a section, the quantity editable in place.
void CBuildBHAPage::MakeAssemblyList() {
    assemblyList_ = new QTreeWidget(this);
    Named(assemblyList_, "assemblyList");
    assemblyList_->setColumnCount(4);
    assemblyList_->setRootIsDecorated(false);
    assemblyList_->setUniformRowHeights(true);
    assemblyList_->setSelectionMode(QAbstractItemView::SingleSelection);
    assemblyList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click on a row already selected, or the platform's edit key, opens the quantity; a first
    // click only selects.
    assemblyList_->setEditTriggers(QAbstractItemView::SelectedClicked |
                                   QAbstractItemView::EditKeyPressed);
    assemblyList_->setItemDelegate(new QuantityDelegate(*this));
    // The rows must stay in the order of the string, because a row's number is used directly as a
    // section number.
    assemblyList_->header()->setSectionsClickable(false);
    assemblyList_->header()->setSectionsMovable(false);
    assemblyList_->header()->setStretchLastSection(false);
    // Lets eventFilter see the Delete key before the list does.
    assemblyList_->installEventFilter(this);
}

// The lists to choose from, the buttons, the totals and the units, each sized for its longest
// text.
void CBuildBHAPage::MakeControls() {
    kindList_ = new QComboBox(this);
    Named(kindList_, "kindList");
    sizeList_ = new QComboBox(this);
    Named(sizeList_, "sizeList");
    connectionList_ = new QComboBox(this);
    Named(connectionList_, "connectionList");
    quantityEdit_ = new QLineEdit(this);
    Named(quantityEdit_, "quantityEdit");
    for (QComboBox* list : {kindList_, sizeList_, connectionList_}) {
        // The width follows a fixed number of characters and not the entries, so a long size name
        // does not widen the page.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(kListContentsLength);
        // The drop-down is as wide as its longest entry; the closed list's tooltip is its text.
        list->view()->setTextElideMode(Qt::ElideNone);
        connect(list, &QComboBox::currentTextChanged, list, &QWidget::setToolTip);
    }
    // The fixed width is a lower limit; where the font makes the sample text wider, the text
    // decides. FillAssemblyList uses the result as its own lower limit.
    sizeColumnWidth_ =
        std::max(kSizeColumnWidth,
                 fontMetrics().horizontalAdvance(QLatin1String(kLongMetricSize)) + kCellPadding);

    addButton_ = new QPushButton(QStringLiteral("<- &Add --"), this);
    Named(addButton_, "addButton");
    insertButton_ = new QPushButton(QStringLiteral("<- &Insert --"), this);
    Named(insertButton_, "insertButton");
    deleteButton_ = new QPushButton(QStringLiteral("-- &Delete ->"), this);
    Named(deleteButton_, "deleteButton");
    // MakeUnitRadios returns the metric button first and the imperial one second, and the callback
    // brings a change of units to OnUnits.
    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(this, [this](UnitSystem units) { OnUnits(units); });
    addSizeButton_ = new QPushButton(QStringLiteral("Add Item &Size"), this);
    Named(addSizeButton_, "addSizeButton");
    addConnectionButton_ = new QPushButton(QStringLiteral("Add &Connection Size"), this);
    Named(addConnectionButton_, "addConnectionButton");
    deleteSizeButton_ = new QPushButton(QStringLiteral("Del Item Si&ze"), this);
    Named(deleteSizeButton_, "deleteSizeButton");
    deleteConnectionButton_ = new QPushButton(QStringLiteral("Del C&onnection Size"), this);
    Named(deleteConnectionButton_, "deleteConnectionButton");
    weightLabel_ = new QLabel(this);
    Named(weightLabel_, "weightLabel");
    weightValue_ = new QLabel(this);
    Named(weightValue_, "weightValue");
    lengthLabel_ = new QLabel(this);
    Named(lengthLabel_, "lengthLabel");
    lengthValue_ = new QLabel(this);
    Named(lengthValue_, "lengthValue");
    for (QLabel* value : {weightValue_, lengthValue_}) {
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Room for eight digits, so the box keeps its size while the totals grow.
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The captions change at run time: room for the longest of them from the start, so that
    // the wizard is sized for it.
    for (QLabel* caption : {weightLabel_, lengthLabel_}) {
        caption->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("String Weight Dry (daN)")) + 8);
    }
    for (QPushButton* button : {addSizeButton_, deleteSizeButton_}) {
        button->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("Delete Keyseat Wiper Size")) + 24);
    }
    // Wide enough for the four columns side by side: with the Size column at 125 this is 30 + 100
    // + 125 + 100 + 4 = 359.
    assemblyList_->setMinimumWidth(kNumberColumnWidth + kItemColumnWidth + sizeColumnWidth_ +
                                   kConnectionColumnWidth + 4);
}

void CBuildBHAPage::LayOutControls() {
    // Layout: the string at the left, the Add/Insert/Delete buttons pointing at it, the lists
    // to choose from at the right; totals, units and the table buttons below.
    auto* stringColumn = new QVBoxLayout;
    stringColumn->addWidget(new QLabel(QStringLiteral("Drill String Assembly"), this));
    stringColumn->addWidget(assemblyList_, 1);

    auto* assemblyBox = new QGroupBox(QStringLiteral("Assembly"), this);
    auto* assemblyButtons = new QVBoxLayout(assemblyBox);
    assemblyButtons->addWidget(addButton_);
    assemblyButtons->addWidget(insertButton_);
    assemblyButtons->addWidget(deleteButton_);
    assemblyButtons->addStretch(1);

    auto* choices = new QVBoxLayout;
    auto addChoice = [this, choices](const char* caption, QWidget* field) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setBuddy(field);
        choices->addWidget(label);
        choices->addWidget(field);
    };
    addChoice("Select Item", kindList_);
    addChoice("Item Size", sizeList_);
    addChoice("Item Connection", connectionList_);
    addChoice("Item Quantity", quantityEdit_);
    choices->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(stringColumn, 1);
    top->addWidget(assemblyBox);
    top->addLayout(choices);

    auto* totals = new QGridLayout;
    totals->addWidget(weightLabel_, 0, 0);
    totals->addWidget(weightValue_, 0, 1);
    totals->addWidget(lengthLabel_, 1, 0);
    totals->addWidget(lengthValue_, 1, 1);

    auto* unitsBox = new QGroupBox(QStringLiteral("Units"), this);
    auto* unitsLayout = new QVBoxLayout(unitsBox);
    unitsLayout->addWidget(metricRadio_);
    unitsLayout->addWidget(imperialRadio_);

    auto* databaseBox = new QGroupBox(QStringLiteral("Item Database"), this);
    auto* databaseLayout = new QGridLayout(databaseBox);
    databaseLayout->addWidget(addSizeButton_, 0, 0);
    databaseLayout->addWidget(addConnectionButton_, 0, 1);
    databaseLayout->addWidget(deleteSizeButton_, 1, 0);
    databaseLayout->addWidget(deleteConnectionButton_, 1, 1);

    // The empty third row takes up the spare height, so the two totals stay together at the top
    // and do not spread over the box.
    totals->setRowStretch(2, 1);
    for (QLabel* value : {weightValue_, lengthValue_}) {
        value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(totals);
    bottom->addStretch(1);
    bottom->addWidget(unitsBox);
    bottom->addWidget(databaseBox);

    auto* layout = new QVBoxLayout(this);
    // The upper part takes the extra height when the wizard grows, and within it the string's list
    // takes the extra width.
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

void CBuildBHAPage::OnInitDialog() {
    assemblyList_->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Item"),
                                    QStringLiteral("Size"), QStringLiteral("Connection")});
    assemblyList_->setColumnWidth(kNumberColumn, kNumberColumnWidth);
    assemblyList_->setColumnWidth(kItemColumn, kItemColumnWidth);
    assemblyList_->setColumnWidth(kSizeColumn, sizeColumnWidth_);
    assemblyList_->setColumnWidth(kConnectionColumn, kConnectionColumnWidth);
    unitSystem_ = Sheet().units;
    (unitSystem_ == Imperial ? imperialRadio_ : metricRadio_)->setChecked(true);
}

void CBuildBHAPage::OnSetActive() {
    // Read again from the sheet at each visit, since the sheet holds the units and this page keeps
    // only a copy.
    unitSystem_ = Sheet().units;
    (unitSystem_ == Imperial ? imperialRadio_ : metricRadio_)->setChecked(true);
    // A visit starts with the first kind, connection and size selected.
    RefreshPage(0, 0, 0);
    kindList_->setFocus();
}

// ---- Lists ----

void CBuildBHAPage::FillKindList() {
    const CItemDatabase& db = Sheet().GetItemDatabase();
    // The last slot is part of the range, unlike the end position of a slot's records, which lies
    // one past the last record.
    for (int slot = 0; slot <= db.GetLastSlot(); ++slot) {
        const std::int32_t kind = db.GetSlotKind(slot);
        // A slot of kind 0 holds nothing to offer, and connections have a list of their own.
        if (kind != 0 && kind != kConnectionKind) {
            AddListEntry(kindList_, FromBytes(db.GetSlotTitle(slot)), kind);
        }
    }
}

void CBuildBHAPage::FillConnectionList() {
    // Entries are appended, so the caller empties the list first. Without a connection table it
    // stays empty, and HasSizeAndConnectionChoice then asks for a connection.
    const int slot = ConnectionSlot();
    if (slot < 0) {
        return;
    }
    const CItemDatabase& db = Sheet().GetItemDatabase();
    for (int position = db.GetSlotBegin(slot); position < db.GetSlotEnd(slot); ++position) {
        if (const CConnection* connection = db.GetConnection(position)) {
            // A position without a connection record is skipped, so list index and table position
            // can differ; the entry carries the position for that reason.
            AddListEntry(connectionList_, FromBytes(connection->GetName()), position);
        }
    }
}

// Motors show the same name in both unit systems; the metric name is used only for the other
// kinds.
std::string CBuildBHAPage::SizeText(std::int32_t kind, const CComponentItem& record) const {
    if (unitSystem_ == Imperial || IsMotorKind(kind)) {
        return record.GetName();
    }
    return record.GetMetricName();
}

// Besides the sizes this sets the Add and Insert buttons and the quantity field, which depend on
// the kind and on whether the string already has a bit. It leaves the choice of an entry to the
// caller.
void CBuildBHAPage::FillSizeList(int slot) {
    sizeList_->clear();
    quantityEdit_->setEnabled(true);
    const CItemDatabase& db = Sheet().GetItemDatabase();
    // No kind selected, a slot out of range and a table without entries end alike: an empty list
    // and nothing to add or insert.
    if (slot < 0 || slot > db.GetLastSlot() || db.GetSlotBegin(slot) >= db.GetSlotEnd(slot)) {
        addButton_->setEnabled(false);
        insertButton_->setEnabled(false);
        return;
    }
    const std::int32_t kind = db.GetSlotKind(slot);
    for (int position = db.GetSlotBegin(slot); position < db.GetSlotEnd(slot); ++position) {
        if (const CComponentItem* record = db.GetRecord(position)) {
            AddListEntry(sizeList_, FromBytes(SizeText(kind, *record)), position);
        }
    }
    const bool hasBit = Sheet().GetDrillString().HasBit();
    // A bit closes the string, so nothing can be appended after it, while other items can still be
    // inserted.
    addButton_->setEnabled(!hasBit);
    insertButton_->setEnabled(true);
    if (kind == DrillingBit) {
        // A bit is taken once, so its quantity is not asked for; OnAdd uses 1.
        quantityEdit_->setEnabled(false);
        // A string takes one bit, so a second cannot be inserted either.
        if (hasBit) {
            insertButton_->setEnabled(false);
        }
    }
}

void CBuildBHAPage::FillAssemblyList() {
    assemblyList_->clear();
    const CDrillString& drillString = Sheet().GetDrillString();
    // One row for each section, in the order of the string, without gaps. SelectedRow,
    // CanEditQuantity and OnDelete rely on this to use a row number as a section number.
    for (int i = 0; i < drillString.GetSectionCount(); ++i) {
        const std::int32_t kind = drillString.GetSectionKind(i);
        const CComponentItem* record = drillString.GetSectionItem(i);
        std::string item = drillString.GetSectionLabel(i);
        std::string size;
        // A user item shows its own description in place of the group's label, and its outside
        // diameter as the size: 6.5 gives 6.50 with the inch mark, in either unit system. A record
        // that is no CMotorItem shows 0.00.
        if (kind == UserItem) {
            const auto* user = RecordAs<CMotorItem>(record);
            if (record != nullptr) {
                item = record->GetName();
            }
            size = zal::Format("%.2f%c", user != nullptr ? user->GetOutsideDiameter() : 0.0,
                               INCH_MARK);
        } else if (record != nullptr) {
            size = SizeText(kind, *record);
        }
        auto* row = new QTreeWidgetItem(assemblyList_);
        row->setText(kNumberColumn,
                     FromBytes(zal::Format("%i", drillString.GetSectionQuantity(i))));
        row->setText(kItemColumn, FromBytes(item));
        row->setText(kSizeColumn, FromBytes(size));
        row->setText(kConnectionColumn, FromBytes(drillString.GetSectionConnectionName(i)));
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        // Agrees with CanEditQuantity, which turns the bit's row away as well.
        if (kind != DrillingBit) {
            flags |= Qt::ItemIsEditable;
        }
        row->setFlags(flags);
    }
    // A size name longer than the column widens it: the name shows whole.
    const QAbstractItemView* view = assemblyList_;
    // Measured afresh on each fill, so the column goes back to its usual width once the long name
    // is gone. The call goes through the base class because QTreeView makes sizeHintForColumn
    // protected.
    assemblyList_->setColumnWidth(kSizeColumn,
                                  std::max(sizeColumnWidth_, view->sizeHintForColumn(kSizeColumn)));
}

// Rebuilds the page from the database and the string, then selects the given list positions as far
// as they still exist. The kind must be selected before the captions and sizes are filled, since
// both are looked up through SelectedSlot.
void CBuildBHAPage::RefreshPage(int kindPosition, int connectionPosition, int sizePosition) {
    kindList_->clear();
    connectionList_->clear();
    assemblyList_->clear();
    weightValue_->clear();
    const CDrillString& drillString = Sheet().GetDrillString();
    if (drillString.GetSectionCount() > 0) {
        FillAssemblyList();
    }
    FillKindList();
    kindList_->setCurrentIndex(Clamped(kindPosition, kindList_->count()));
    SetTableButtonCaptions(SelectedSlot());
    FillConnectionList();
    connectionList_->setCurrentIndex(Clamped(connectionPosition, connectionList_->count()));
    FillSizeList(SelectedSlot());
    sizeList_->setCurrentIndex(Clamped(sizePosition, sizeList_->count()));
    UpdateTotals();
    // Said again after FillSizeList because that judges by the table's range: if none of the
    // positions in it gives a record, the list is empty and Add must be off.
    addButton_->setEnabled(!drillString.HasBit() && sizeList_->count() > 0);
}

// Units go into the captions and the values are whole numbers, so 12345.6 shows as 12346.
// MakeControls reserves width for the longest caption; a longer one needs that changed too.
void CBuildBHAPage::UpdateTotals() {
    const CDrillString& drillString = Sheet().GetDrillString();
    if (unitSystem_ == Imperial) {
        weightLabel_->setText(QStringLiteral("String Weight Dry (lb)"));
        lengthLabel_->setText(QStringLiteral("String Length (ft)"));
        weightValue_->setText(FromBytes(zal::Format("%.0f", drillString.GetDryWeight())));
        lengthValue_->setText(FromBytes(zal::Format("%.0f", drillString.GetTotalLength())));
    } else {
        weightLabel_->setText(QStringLiteral("String Weight Dry (daN)"));
        lengthLabel_->setText(QStringLiteral("String Length (m)"));
        weightValue_->setText(FromBytes(zal::Format("%.0f", drillString.GetDryWeightDaN())));
        lengthValue_->setText(FromBytes(zal::Format("%.0f", drillString.GetTotalLengthMetres())));
    }
}

void CBuildBHAPage::SetTableButtonCaptions(int slot) {
    const CItemDatabase& db = Sheet().GetItemDatabase();
    // With no kind selected the slot is -1 and the buttons keep the captions they have.
    if (slot < 0 || slot >= db.GetSlotCount()) {
        return;
    }
    const std::string title = db.GetSlotTitle(slot);
    // The titles come from the database: "Keyseat Wiper" gives "Delete Keyseat Wiper Size", the
    // text MakeControls measures for the button width.
    addSizeButton_->setText(FromBytes(zal::Format("Add %s Size", title)));
    deleteSizeButton_->setText(FromBytes(zal::Format("Delete %s Size", title)));
}

// 0 stands for no selection; FillKindList adds no entry with that kind, so it cannot be mistaken
// for a real one.
std::int32_t CBuildBHAPage::SelectedKind() const {
    return kindList_->currentIndex() < 0 ? 0 : kindList_->currentData().toInt();
}

int CBuildBHAPage::SelectedSlot() const {
    const std::int32_t kind = SelectedKind();
    const CItemDatabase& db = Sheet().GetItemDatabase();
    // The test for kind 0 belongs in the loop condition: without it, an empty selection would
    // match the first unused slot, whose kind is 0 too.
    for (int slot = 0; kind != 0 && slot <= db.GetLastSlot(); ++slot) {
        if (db.GetSlotKind(slot) == kind) {
            return slot;
        }
    }
    return -1;
}

// Finds the connection table by its kind, so it may stand in any slot; -1 when the database has
// none.
int CBuildBHAPage::ConnectionSlot() const {
    const CItemDatabase& db = Sheet().GetItemDatabase();
    for (int slot = 0; slot <= db.GetLastSlot(); ++slot) {
        if (db.GetSlotKind(slot) == kConnectionKind) {
            return slot;
        }
    }
    return -1;
}

// Gives -1 without a selection, else the row, which is also the section's number in the string.
int CBuildBHAPage::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = assemblyList_->selectedItems();
    return selected.isEmpty() ? -1 : assemblyList_->indexOfTopLevelItem(selected.constFirst());
}

void CBuildBHAPage::ShowError(std::string_view text) {
    Sheet().Prompts().Message(kZalErrorTitle, text, MessageButtons::Ok, MessageIcon::Error);
}

// ---- The string ----

// Every section needs a size and a connection record: with no connection to choose, the user
// is told; with no size, nothing happens.
bool CBuildBHAPage::HasSizeAndConnectionChoice() {
    if (connectionList_->currentIndex() < 0) {
        ShowError(kErrorMustSelectConnection);
        connectionList_->setFocus();
        return false;
    }
    return sizeList_->currentIndex() >= 0;
}

// The table records of the selected size and connection; false when either is missing.
bool CBuildBHAPage::SelectedRecords(const CComponentItem*& record, const CConnection*& connection) {
    const CItemDatabase& db = Sheet().GetItemDatabase();
    // Both outputs are written even when the method returns false, so a caller may use them only
    // after a true.
    connection = db.GetConnection(connectionList_->currentData().toInt());
    record = db.GetRecord(sizeList_->currentData().toInt());
    return connection != nullptr && record != nullptr;
}

// After a section was added or inserted: the list, the totals and the diagram follow it.
void CBuildBHAPage::ShowChangedString() {
    FillAssemblyList();
    // No row stays chosen, so the next Insert needs a fresh click on the row it is meant for.
    ClearRowSelection();
    UpdateTotals();
    Sheet().RedrawDiagram(false);
    Sheet().SetModified(true);
    kindList_->setFocus();
}

// Refuses numbers below 1 with a message and puts the cursor back in the field. The output already
// holds the refused number by then, so callers must stop on false.
bool CBuildBHAPage::TakeQuantity(std::int32_t& quantity) {
    quantity = zal::ParseInteger(ToBytes(quantityEdit_->text()));
    if (quantity < 1) {
        ShowError(kErrorMustEnterQuantity);
        quantityEdit_->setFocus();
        return false;
    }
    return true;
}

void CBuildBHAPage::OnAdd() {
    if (!HasSizeAndConnectionChoice()) {
        return;
    }
    const std::int32_t kind = SelectedKind();
    std::int32_t quantity = 1;
    // A bit skips the quantity field and goes in once. Add is switched off at this point because
    // nothing may follow a bit.
    if (kind == DrillingBit) {
        addButton_->setEnabled(false);
    } else if (!TakeQuantity(quantity)) {
        return;
    }
    CZalSheet& job = Sheet();
    const CComponentItem* record = nullptr;
    const CConnection* connection = nullptr;
    if (!SelectedRecords(record, connection)) {
        return;
    }
    const double connectionOD = connection->ConnectionOD();
    quantityEdit_->clear();
    // Written as "not above zero" so that a diameter that is not a number is refused along with
    // zero and negative ones.
    if (NeedsConnection(kind) && !(connectionOD > 0.0)) {
        ShowError(kErrorMustSelectConnection);
        connectionList_->setFocus();
        return;
    }
    job.GetDrillString().AddSection(*record, *connection, quantity, kind,
                                    ToBytes(kindList_->currentText()));
    ShowChangedString();
}

void CBuildBHAPage::OnInsert() {
    if (!HasSizeAndConnectionChoice()) {
        return;
    }
    const std::int32_t kind = SelectedKind();
    // Inserting puts an item among existing sections, and a bit belongs at the end, so a bit goes
    // in through Add only.
    if (kind == DrillingBit) {
        ShowError(kErrorBitLast);
        quantityEdit_->setFocus();
        return;
    }
    std::int32_t quantity = 0;
    if (!TakeQuantity(quantity)) {
        return;
    }
    CZalSheet& job = Sheet();
    const CComponentItem* record = nullptr;
    const CConnection* connection = nullptr;
    if (!SelectedRecords(record, connection)) {
        return;
    }
    const double connectionOD = connection->ConnectionOD();
    const int row = SelectedRow();
    // Insert needs a section to refer to, so an empty string and a string without a selected row
    // get the same message.
    if (job.GetDrillString().GetSectionCount() == 0 || row < 0) {
        ShowError(kErrorSelectAssemblyItem);
        return;
    }
    if (NeedsConnection(kind) && !(connectionOD > 0.0)) {
        ShowError(kErrorConnectionDiameter);
        connectionList_->setFocus();
        return;
    }
    // Cleared only once the checks have passed, so after a refusal the typed quantity is still
    // there for another try.
    quantityEdit_->clear();
    job.GetDrillString().InsertSection(row, *record, *connection, quantity, kind,
                                       ToBytes(kindList_->currentText()));
    ShowChangedString();
}

// Serves both the Delete button and the Delete key, so it must cope with having no row selected;
// that case ends in the message at the bottom.
void CBuildBHAPage::OnDelete() {
    CZalSheet& job = Sheet();
    CDrillString& drillString = job.GetDrillString();
    const int row = SelectedRow();
    if (drillString.GetSectionCount() > 0 && row >= 0 && row < drillString.GetSectionCount()) {
        // Asked before the section goes, while its kind can still be read. Once the bit is gone,
        // the string is open for further items.
        if (drillString.GetSectionKind(row) == DrillingBit) {
            addButton_->setEnabled(true);
        }
        drillString.DeleteSection(row);
        // The row leaves together with its section, so the numbers of the following rows and
        // sections stay equal without a rebuild. Taking the item out hands it to the caller, which
        // must delete it.
        delete assemblyList_->takeTopLevelItem(row);
        // The view moves the selection on to the next row by itself; a second Delete must
        // not remove a row the user did not choose.
        ClearRowSelection();
        UpdateTotals();
        job.RedrawDiagram(false);
        job.SetModified(true);
        kindList_->setFocus();
        return;
    }
    ShowError(kErrorNothingToDelete);
    kindList_->setFocus();
}

// Asked twice for one edit: by the delegate before it opens an editor, and by OnQuantityEdited
// when the text comes back, in case the string has changed in between.
bool CBuildBHAPage::CanEditQuantity(int row) const {
    const CDrillString& drillString = Sheet().GetDrillString();
    return row >= 0 && row < drillString.GetSectionCount() &&
           drillString.GetSectionKind(row) != DrillingBit;
}

bool CBuildBHAPage::OnQuantityEdited(int row, const QString& text) {
    if (!CanEditQuantity(row)) {
        return false;
    }
    const std::int32_t quantity = zal::ParseInteger(ToBytes(text));
    // The string has the last word, as SetSectionQuantity can refuse the number too. On false
    // nothing has changed and the delegate leaves the row as it was.
    if (quantity < 1 || !Sheet().GetDrillString().SetSectionQuantity(row, quantity)) {
        return false;
    }
    // The list is rebuilt once the editor has closed: not while the view still works on it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            RefreshKeepingPositions();
            Sheet().RedrawDiagram(false);
        },
        Qt::QueuedConnection);
    Sheet().SetModified(true);
    // The delegate now writes the text into the row as typed; the queued refresh then replaces it
    // with the number the string holds and brings the totals up to date.
    return true;
}

// Only the captions, sizes and buttons depend on the kind, so the chosen connection and the typed
// quantity stay. The first size of the new kind is selected, or none if it has no sizes.
void CBuildBHAPage::OnKindChanged() {
    const int slot = SelectedSlot();
    SetTableButtonCaptions(slot);
    FillSizeList(slot);
    sizeList_->setCurrentIndex(sizeList_->count() > 0 ? 0 : -1);
    if (SelectedKind() != DrillingBit && sizeList_->count() > 0) {
        insertButton_->setEnabled(true);
    }
}

void CBuildBHAPage::OnUnits(UnitSystem value) {
    unitSystem_ = value;
    // The sheet is told before the refresh, so the new units also hold beyond this page; the
    // refresh then rewrites the size names and totals in them.
    Sheet().SetUnits(value);
    RefreshKeepingPositions();
}

// Refreshes the page with the three lists at their current positions.
void CBuildBHAPage::RefreshKeepingPositions() {
    // The three indexes are read as arguments, before RefreshPage clears the lists they come from.
    RefreshPage(kindList_->currentIndex(), connectionList_->currentIndex(),
                sizeList_->currentIndex());
}

// ---- The tables ----

void CBuildBHAPage::OnAddItemSize() {
    const int slot = SelectedSlot();
    if (slot < 0) {
        return;
    }
    CZalSheet& job = Sheet();
    const std::string title = job.GetItemDatabase().GetSlotTitle(slot);
    std::unique_ptr<CAddSizeDlg> dialog = CreateAddSizeDlg(job, SelectedKind(), title, this);
    // CreateAddSizeDlg may return no dialog, and then the button does nothing.
    if (dialog && dialog->exec() == QDialog::Accepted) {
        // What is kept is the place in each list and not the entry, so a new size that lands ahead
        // of the selected one leaves its neighbour selected.
        RefreshKeepingPositions();
    }
}

void CBuildBHAPage::OnAddConnectionSize() {
    const int slot = ConnectionSlot();
    // Without a connection table there is nowhere to put a new entry.
    if (slot < 0) {
        return;
    }
    CZalSheet& job = Sheet();
    std::unique_ptr<CAddSizeDlg> dialog =
        CreateAddSizeDlg(job, kConnectionKind, job.GetItemDatabase().GetSlotTitle(slot), this);
    if (dialog && dialog->exec() == QDialog::Accepted) {
        RefreshKeepingPositions();
    }
}

void CBuildBHAPage::OnDeleteSize(bool connection) {
    CZalSheet& job = Sheet();
    const CItemDatabase& db = job.GetItemDatabase();
    const QComboBox* list = connection ? connectionList_ : sizeList_;
    const int slot = connection ? ConnectionSlot() : SelectedSlot();
    if (slot < 0 || list->currentIndex() < 0) {
        return;
    }
    // The position in the database, taken before the question is asked and used for both the name
    // and the deletion.
    const int position = list->currentData().toInt();
    std::string name;
    if (connection) {
        const CConnection* record = db.GetConnection(position);
        name = record != nullptr ? record->GetName() : std::string();
    } else {
        const CComponentItem* record = db.GetRecord(position);
        // The question shows the plain name and not the metric one, even when the list shows
        // metric names. A missing record leaves the name empty.
        name = record != nullptr ? record->GetName() : std::string();
    }
    const std::int32_t kind = db.GetSlotKind(slot);
    const std::string question = zal::Format(kDeleteQuestion, name, db.GetSlotTitle(slot));
    // Only a plain Yes deletes; any other answer leaves the table as it is.
    if (job.Prompts().Message(kQuestionTitle, question, MessageButtons::YesNo,
                              MessageIcon::Question) != MessageAnswer::Yes) {
        return;
    }
    const int kindPosition = kindList_->currentIndex();
    // A table changed since it was loaded (by another copy of the program) or one that cannot
    // be rewritten is refused and left as it is; the fresh load then shows what it holds.
    if (!job.GetItemDatabase().DeleteEntry(job.installFolder, kind, position)) {
        ShowError(kErrorDeleteFailed);
    }
    // Reloaded after success and failure alike. The positions stored in the lists may then point
    // at other entries, so the refresh has to follow at once.
    job.ReloadItemDatabase();
    // The kind stays selected, but size and connection return to their first entries, since the
    // deleted entry's position no longer means the same record.
    RefreshPage(kindPosition, 0, 0);
}

// ---- Leaving the page ----

bool CBuildBHAPage::OnWizardNext() {
    CDrillString& drillString = Sheet().GetDrillString();
    // An empty string has no bit either, so it is tested first to give the more fitting message.
    if (drillString.GetSectionCount() == 0) {
        ShowError(kErrorNoString);
        kindList_->setFocus();
        return false;
    }
    if (!drillString.HasBit()) {
        ShowError(kErrorNoBit);
        kindList_->setFocus();
        return false;
    }
    // Done at each successful Next, when the string is complete, because the user can come back
    // and change sections again.
    drillString.FitConnections();
    return true;
}

bool CBuildBHAPage::OnWizardBack() {
    CZalSheet& job = Sheet();
    // An empty string is left without a question. Otherwise any answer but Yes returns false,
    // which keeps the user here with the string untouched.
    if (job.GetDrillString().GetSectionCount() > 0 &&
        job.Prompts().Message(kWarningTitle, kClearQuestion, MessageButtons::YesNo,
                              MessageIcon::None) != MessageAnswer::Yes) {
        return false;
    }
    job.ResetAssembly();
    return true;
}

// ---- Window events ----

void CBuildBHAPage::mousePressEvent(QMouseEvent* event) {
    // A click beside the controls drops the chosen row, so a later Delete or Insert does not act
    // on it.
    ClearRowSelection();
    CZalPage::mousePressEvent(event);
}

void CBuildBHAPage::ClearRowSelection() {
    assemblyList_->clearSelection();
    // Clearing the selection alone leaves a current item behind, and the edit key would still open
    // that row.
    assemblyList_->setCurrentItem(nullptr);
}

void CBuildBHAPage::paintEvent(QPaintEvent* event) {
    CZalPage::paintEvent(event);
    // The diagram is drawn without placement marks whenever this page is painted.
    Sheet().RedrawDiagram(false);
}

bool CBuildBHAPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == assemblyList_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        // Returning true ends the key press here; the list does not handle it a second time. Other
        // keys and other widgets go on to the base class.
        return true;
    }
    return CZalPage::eventFilter(watched, event);
}
