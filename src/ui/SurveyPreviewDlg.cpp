/*
 * Shows the start of a survey file and reads the whole text again when a column or unit choice
 * changes, so that the result, the status line and the OK button follow the choices on screen. The
 * constructor builds the widgets and ends with a first reading, whose header fills the column
 * boxes. Later readings pass the chosen column names and depth unit to the reader.
 */
#include "ui/SurveyPreviewDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Latin1Text.h"

namespace {

constexpr int kPreviewLines = 14;

// Steps from line break to line break and cuts the text at the last one found; a text with fewer
// than 14 breaks ends at npos and is returned whole. The test on line matters for a text that
// begins with a break: end is then 0 again on the second turn, and without the test the same break
// would be found over and over.
QString FirstLines(const std::string& text) {
    std::size_t end = 0;
    for (int line = 0; line < kPreviewLines && end != std::string::npos; ++line) {
        end = text.find('\n', end == 0 && line == 0 ? 0 : end + 1);
    }
    return FromBytes(text.substr(0, end == std::string::npos ? text.size() : end));
}

}  // namespace

CSurveyPreviewDlg::CSurveyPreviewDlg(const std::string& name, std::string text, SurveyFormat format,
                                     UnitSystem units, QWidget* parent)
    : QDialog(parent), text_(std::move(text)), format_(format), units_(units) {
    setWindowTitle(QStringLiteral("Import Survey - ") + FromBytes(name));
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("surveyLines"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The parameter text has been moved from by now, so the lines must come from text_.
    lines_->setPlainText(FirstLines(text_));
    lines_->setMinimumSize(520, 200);

    auto* form = new QFormLayout;
    const char* names[3] = {"Measured depth column:", "Inclination column:", "Azimuth column:"};
    for (int i = 0; i < 3; ++i) {
        columns_[i] = new QComboBox(this);
        columns_[i]->setObjectName(QStringLiteral("column%1").arg(i));
        columns_[i]->setEnabled(format_ == SurveyFormat::Text);
        form->addRow(QString::fromLatin1(names[i]), columns_[i]);
        connect(columns_[i], &QComboBox::currentIndexChanged, this, [this] { Reread(); });
    }
    depthUnit_ = new QComboBox(this);
    depthUnit_->setObjectName(QStringLiteral("depthUnit"));
    // The items are added before the signal is connected: the first one moves the index from -1 to
    // 0, which would otherwise call Reread before status_ and buttons_ exist.
    depthUnit_->addItems(
        {QStringLiteral("as the header says"), QStringLiteral("feet"), QStringLiteral("metres")});
    depthUnit_->setEnabled(format_ == SurveyFormat::Text);
    form->addRow(QStringLiteral("Depth unit:"), depthUnit_);
    connect(depthUnit_, &QComboBox::currentIndexChanged, this, [this] { Reread(); });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("surveyStatus"));
    status_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The first lines of the file:"), this));
    layout->addWidget(lines_, 1);
    layout->addLayout(form);
    layout->addWidget(status_);
    layout->addWidget(buttons_);
    // Must come last, since it reads the boxes and writes to the status line and the OK button.
    Reread();
}

QComboBox* CSurveyPreviewDlg::ColumnBox(int which) const {
    return columns_[which];
}

bool CSurveyPreviewDlg::CanAccept() const {
    return buttons_->button(QDialogButtonBox::Ok)->isEnabled();
}

void CSurveyPreviewDlg::Reread() {
    // The first item added to an empty box changes its index and so calls this method again, in
    // the middle of filling the boxes.
    if (filling_) {
        return;
    }
    SurveyCsvOptions options;
    std::string* named[3] = {&options.mdColumn, &options.incColumn, &options.aziColumn};
    for (int i = 0; i < 3; ++i) {
        // Index -1 is a box not filled yet and 0 is "found by name"; both leave the option at its
        // default.
        if (columns_[i]->currentIndex() > 0) {
            *named[i] = ToBytes(columns_[i]->currentData().toString());
        }
    }
    // The indexes follow the order of the items: 0 leaves the unit to the header, 1 is feet, 2 is
    // metres.
    if (depthUnit_->currentIndex() > 0) {
        options.depthUnit = depthUnit_->currentIndex() == 1 ? DepthUnit::Feet : DepthUnit::Metres;
    }
    result_ = ReadSurveyText(text_, format_, options);
    // The header's cells, offered once it has been read.
    if (columns_[0]->count() == 0 && !result_.columns.header.empty()) {
        filling_ = true;
        // Happens once, as the boxes have items from then on. Filling them again would lose the
        // user's choices.
        for (QComboBox* box : columns_) {
            box->addItem(QStringLiteral("found by name"), QString());
            for (const std::string& cell : result_.columns.header) {
                // An item shows the whole cell but carries the name without its unit, which is
                // what the reader is given: "MD (ft)" carries "MD". Where there is no " (", find
                // gives npos and substr keeps the whole cell.
                const std::size_t unit = cell.find(" (");
                box->addItem(FromBytes(cell), FromBytes(cell.substr(0, unit)));
            }
        }
        filling_ = false;
    }
    QString status;
    if (result_.IsOk()) {
        const SurveyColumns& c = result_.columns;
        const bool metric = units_ == Metric;
        // The stations' depths are in feet, so only a metric job needs a factor.
        const double shown = metric ? FT_TO_M : 1.0;
        // front() and back() need at least one station, which this code expects of a reading that
        // is ok.
        status = QStringLiteral("%1 stations from %2 to %3 %4")
                     .arg(result_.stations.size())
                     .arg(result_.stations.front().md * shown, 0, 'f', 1)
                     .arg(result_.stations.back().md * shown, 0, 'f', 1)
                     .arg(metric ? QStringLiteral("m") : QStringLiteral("ft"));
        if (format_ == SurveyFormat::Text) {
            // The three header cells go in with one arg call, so a "%4" inside a cell's own text
            // is not taken for a place to fill.
            status +=
                QStringLiteral("; depths read in %1, angles in %2; columns %3, %4, %5")
                    .arg(c.depthUnit == DepthUnit::Metres ? QStringLiteral("metres")
                                                          : QStringLiteral("feet"))
                    .arg(c.anglesInRadians ? QStringLiteral("radians") : QStringLiteral("degrees"))
                    .arg(FromBytes(c.header[c.md]), FromBytes(c.header[c.inc]),
                         FromBytes(c.header[c.azi]));
        }
    } else {
        status = QStringLiteral("Not accepted: ") + FromBytes(result_.error);
    }
    status_->setText(status);
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(result_.IsOk());
}
