/*
 * Builds the wizard's opening page and carries out its choice between starting a new string and
 * opening an existing one. The radio clicks only set loadExisting_, and the sheet is not touched
 * until OnWizardNext reads that flag. OnInitDialog brings the text, the default radio and the flag
 * into step. Apart from the wizard flow, a double click near the top right is passed on to the
 * about box.
 */
#include "ui/IntroPage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Latin1Text.h"
#include "ui/ZalSheet.h"

namespace {

// The hidden corner of the page: 300 pixels from its right edge, 200 from its top.
constexpr int kCornerWidth = 300;
constexpr int kCornerHeight = 200;

}  // namespace

CIntroPage::CIntroPage(CZalSheet& sheet) : CZalPage(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L.  Introduction"));
    introLabel_ = new QLabel(this);
    introLabel_->setObjectName(QStringLiteral("introText"));
    introLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    introLabel_->setWordWrap(true);
    introLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    introLabel_->setTextFormat(Qt::PlainText);
    introLabel_->setMargin(6);

    buildNew_ = new QRadioButton(QStringLiteral("&Build New String"), this);
    buildNew_->setObjectName(QStringLiteral("buildNewRadio"));
    loadButton_ = new QRadioButton(QStringLiteral("&Load Existing String"), this);
    loadButton_->setObjectName(QStringLiteral("loadExistingRadio"));
    // clicked comes from the user and not from setChecked, so OnInitDialog has to reset
    // loadExisting_ itself when it checks the default radio.
    connect(buildNew_, &QRadioButton::clicked, this, [this] { loadExisting_ = false; });
    connect(loadButton_, &QRadioButton::clicked, this, [this] { loadExisting_ = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel_, 1);
    layout->addSpacing(8);
    layout->addWidget(buildNew_);
    layout->addWidget(loadButton_);
}

std::string CIntroPage::IntroText() {
    std::string text;
    text += "Z.A.L. V1.3 V001 (Zal)\r\n";
    text += "The main focus of ZAL is to evaluate realistic ";
    text += "drilling assemblies for proper and effective ";
    text += "Jar placement.\r\n";
    text += "This wizard will guide you through the creation of\r\n\r\n";
    text += "1. Drilling String (String)\r\n";
    text += "2. Drilling Properties\r\n";
    text += "3. Jar Type Selection\r\n";
    text += "4. Hole Type and Conditions\r\n";
    text += "5. Enter Company and Rig Information\r\n\r\n";
    text += "Then review the results of\r\n\r\n";
    text += "6. Jar Placement within the String";
    text += "\r\n\r\n";
    return text;
}

void CIntroPage::OnInitDialog() {
    introText_ = IntroText();
    buildNew_->setChecked(true);
    introLabel_->setText(FromBytesForDisplay(introText_));
    loadExisting_ = false;
}

bool CIntroPage::OnWizardNext() {
    CZalSheet& job = Sheet();
    // A new string needs only its version tag and cannot fail here.
    if (!loadExisting_) {
        job.fileVersion = kVersionTagV11;
        return true;
    }
    // When OpenAssembly reports failure the method leaves before loadedFromFile is set, so that
    // flag is raised only after a successful load.
    if (!job.OpenAssembly()) {
        return false;
    }
    job.loadedFromFile = true;
    return true;
}

void CIntroPage::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // On a page 800 pixels wide this accepts x from 500 to 799 and y from 0 to 199. On a page
    // narrower than 300 pixels the left limit turns negative, so the full width counts.
    const bool inCorner = event->button() == Qt::LeftButton && at.x() >= width() - kCornerWidth &&
                          at.x() < width() && at.y() >= 0 && at.y() < kCornerHeight;
    if (inCorner && Sheet().AboutBox() != nullptr) {
        // The call goes by name through Qt's meta-object system, so a renamed StartJokes still
        // compiles here and fails only at run time.
        QMetaObject::invokeMethod(Sheet().AboutBox(), "StartJokes");
    }
    CZalPage::mouseDoubleClickEvent(event);
}
