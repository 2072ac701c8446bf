/*
 * Builds a form of text fields from one table and moves their texts to and from the drilling
 * parameters. The table ties each caption and edit to a member of RigInfo, so building, loading
 * and saving are loops over the same index. Typing marks a field as changed, and losing focus on a
 * marked field writes the whole record. Loading leaves the edits alone until a record has been
 * entered.
 */
#include "ui/RigInfoPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "model/DrillingParams.h"
#include "platform/Latin1Text.h"
#include "platform/ResourceIds.h"
#include "ui/FocusLossFilter.h"
#include "ui/ZalSheet.h"

namespace {

// The values index the arrays of group boxes, grids and row counters in the constructor, so their
// order must match the order in which the boxes are created.
enum Group { kCompanyGroup = 0, kRigGroup, kToolGroup };

struct FieldInfo {
    const char* caption;
    const char* objectName;
    Group group;
    // A pointer to member, so that loading and saving can reach the text of any field without a
    // case for each.
    std::string RigInfo::*text;
};

// In the page's tab order, which is also the order of the record's texts.
constexpr std::array<FieldInfo, CRigInfoPage::kFieldCount> kFields = {{
    {"Company Name", "companyNameEdit", kCompanyGroup, &RigInfo::companyName},
    {"Company Rep.", "companyRepEdit", kCompanyGroup, &RigInfo::companyRep},
    {"Rep. Phone #", "repPhoneEdit", kCompanyGroup, &RigInfo::repPhone},
    {"Company Fax", "companyFaxEdit", kCompanyGroup, &RigInfo::companyFax},
    {"Rig Name", "rigNameEdit", kRigGroup, &RigInfo::rigName},
    {"Legal Location", "legalLocationEdit", kRigGroup, &RigInfo::legalLocation},
    {"Well Name:", "wellNameEdit", kRigGroup, &RigInfo::wellName},
    {"Rig Contact", "rigContactEdit", kRigGroup, &RigInfo::rigContact},
    {"Contact Ph #", "contactPhoneEdit", kRigGroup, &RigInfo::contactPhone},
    {"Contact Fx #", "contactFaxEdit", kRigGroup, &RigInfo::contactFax},
    {"Tool Serial Number", "toolSerialNumberEdit", kToolGroup, &RigInfo::toolSerialNumber},
}};

}  // namespace

CRigInfoPage::CRigInfoPage(CZalSheet& sheet)
    : CZalPage(sheet), clock_([] { return std::time(nullptr); }) {
    setWindowTitle(QStringLiteral("Z.A.L.  Company and Rig Information"));
    setTitle(FromBytes(res::LoadString(res::IDS_RIGINFO_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_RIGINFO_SUBTITLE)));
    focusLoss_ = new CFocusLossFilter(this);

    // A doubled ampersand in a group title shows as one; a single one would mark a shortcut key.
    const std::array<QGroupBox*, 3> groups = {
        new QGroupBox(QStringLiteral("Company && Contact"), this),
        new QGroupBox(QStringLiteral("Rig Information"), this),
        new QGroupBox(QStringLiteral("Halcyn Tool Information"), this)};
    std::array<QGridLayout*, 3> grids{};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        grids[g] = new QGridLayout(groups[g]);
        grids[g]->setColumnStretch(1, 1);
    }
    // The next free grid row of each group. Rig Name is field 4 overall but lands in row 0 of its
    // own box.
    std::array<int, 3> rows{};
    for (int field = 0; field < kFieldCount; ++field) {
        const FieldInfo& info = kFields[field];
        QGroupBox* group = groups[info.group];
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(info.objectName));
        auto* label = new QLabel(QLatin1String(info.caption), group);
        label->setBuddy(edit);
        grids[info.group]->addWidget(label, rows[info.group], 0);
        grids[info.group]->addWidget(edit, rows[info.group], 1);
        ++rows[info.group];
        edits_[field] = edit;
        // textEdited is raised by typing and not by setText(), so filling the edits in
        // LoadRigInfo() does not mark them as changed.
        connect(edit, &QLineEdit::textEdited, this, [this, field] { changed_[field] = true; });
        focusLoss_->Watch(edit, [this, field] {
            // The mark stays set after the save and is cleared in OnInitDialog(), so leaving the
            // same field again stores the texts again with a newer time.
            if (changed_[field]) {
                SaveRigInfo();
            }
        });
        if (field > 0) {
            setTabOrder(edits_[field - 1], edit);
        }
    }

    auto* right = new QVBoxLayout;
    right->addWidget(groups[kRigGroup]);
    right->addWidget(groups[kToolGroup]);
    right->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(groups[kCompanyGroup]);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

void CRigInfoPage::OnInitDialog() {
    changed_.fill(false);
    LoadRigInfo();
}

// Shows the stored texts again on each return to the page. Without an entered record the edits
// keep what they hold.
void CRigInfoPage::OnSetActive() {
    if (Sheet().GetDrillingParams().IsRigInfoEntered()) {
        LoadRigInfo();
    }
}

void CRigInfoPage::LoadRigInfo() {
    const CDrillingParams& p = Sheet().GetDrillingParams();
    if (!p.IsRigInfoEntered()) {
        return;
    }
    const RigInfo& texts = p.GetRigInfo();
    for (int field = 0; field < kFieldCount; ++field) {
        edits_[field]->setText(FromBytes(texts.*kFields[field].text));
    }
}

// Builds a fresh record from all the edits, not just the changed one, because SetRigInfo() takes
// the texts as a whole along with one time.
void CRigInfoPage::SaveRigInfo() {
    RigInfo texts;
    for (int field = 0; field < kFieldCount; ++field) {
        texts.*kFields[field].text = ToBytes(edits_[field]->text());
    }
    Sheet().SetModified(true);
    Sheet().GetDrillingParams().SetRigInfo(texts, static_cast<std::int32_t>(clock_()));
}
