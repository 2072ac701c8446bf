#include "ui/ZalSheet.h"

#include <QApplication>

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <string>

#include "app/HelpViewer.h"
#include "app/SoundPlayer.h"
#include "drawing/DrawingLength.h"
#include "platform/Latin1Text.h"
#include "platform/ProgramResources.h"
#include "platform/ResourceIds.h"
#include "ui/AboutBox.h"
#include "ui/AssemblyDiagramDlg.h"
#include "ui/BuildBHAPage.h"
#include "ui/Completion.h"
#include "ui/DrillPropPage.h"
#include "ui/HoleCondPage.h"
#include "ui/IntroPage.h"
#include "ui/JarTypePage.h"
#include "ui/RigInfoPage.h"

namespace {

constexpr int kStartSoundDelayMs = 150;
constexpr std::string_view kSheetHelpTopic = "zal.htm";
constexpr std::string_view kNoticeTitle = "Z.A.L. Notice";
constexpr std::string_view kWarningTitle = "ZAL Warning";
constexpr std::string_view kExitQuestion =
    "Do you want to save your drilling assembly?\nYES - Save and Exit ZAL\n"
    "NO - Discard String and Exit ZAL\nCANCEL - Remain in ZAL";

// Room around the pages that QWizard's modern style takes: the header with its titles, the
// margins and the row of buttons.
constexpr int kHeaderHeight = 72;
constexpr int kPageMargin = 12;
constexpr int kButtonRowHeight = 56;
constexpr int kButtonRowMargins = 21;

}  // namespace

CZalSheet::CZalSheet(SettingsStore& settings, UserPrompts& prompts, HelpViewer& help,
                     SoundPlayer& sound, bool withPictures)
    : QWizard(nullptr),
      CZalJob(settings, prompts),
      help_(help),
      sound_(sound),
      withPictures_(withPictures) {
    SetWellFiles(&wellFiles_);
    setWindowTitle(FromBytes(res::LoadString(res::IDS_CAPTION)));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::HelpButtonOnRight, true);
    setOption(QWizard::NoBackButtonOnStartPage, false);

    pages_[kIntroPage] = new CIntroPage(*this);
    pages_[kBuildPage] = new CBuildBHAPage(*this);
    pages_[kDrillPropPage] = new CDrillPropPage(*this);
    pages_[kJarTypePage] = new CJarTypePage(*this);
    pages_[kHoleCondPage] = new CHoleCondPage(*this);
    pages_[kRigInfoPage] = new CRigInfoPage(*this);
    pages_[kResultsPage] = new CCompletion(*this);
    for (int id = 0; id < kPageCount; ++id) {
        setPage(id, pages_[id]);
    }
    setStartId(kIntroPage);

    connect(this, &QWizard::currentIdChanged, this, &CZalSheet::OnPageChanged);
    connect(this, &QWizard::helpRequested, this, &CZalSheet::ShowHelp);
    // Back asks the page first (the string page may refuse to clear the string).
    button(QWizard::BackButton)->disconnect(this);
    connect(button(QWizard::BackButton), &QAbstractButton::clicked, this, &CZalSheet::OnBack);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &CZalSheet::OnF1);

    startSoundTimer_.setSingleShot(true);
    startSoundTimer_.setInterval(kStartSoundDelayMs);
    connect(&startSoundTimer_, &QTimer::timeout, this, &CZalSheet::PlayStartSound);

    diagramFactory_ = [](CZalSheet& job) -> std::unique_ptr<QWidget> {
        return std::make_unique<CAssemblyDiagramDlg>(job);
    };
    aboutBoxFactory_ = [](CZalSheet& sheet, const QRect& ownerRect) -> QWidget* {
        // A window of the wizard's: not blocked while the wizard runs modally, and gone with it.
        return new CAboutBox(ownerRect, sheet.Sound(), &sheet);
    };
}

CZalSheet::~CZalSheet() {
    // The pages store a field when its edit loses the focus, into the job. The job part of the
    // sheet goes before the wizard part and its pages: the focus leaves now, while both live,
    // and no page is called back from the destruction.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && isAncestorOf(focused)) {
        focused->clearFocus();
    }
    hide();
    startSoundTimer_.stop();
    // The box plays the wizard's sounds: it closes, and stops them, when the wizard goes.
    if (!aboutBox_.isNull()) {
        aboutBox_->close();
    }
    diagramWindow_.reset();
}

void CZalSheet::setVisible(bool visible) {
    const bool firstShow = visible && !windowInitialised_;
    if (firstShow) {
        InitialiseWindow();
    }
    QWizard::setVisible(visible);
    if (firstShow) {
        PlaceWindows();
        QTimer::singleShot(0, this, &CZalSheet::ReportReferenceProblems);
    }
}

bool CZalSheet::AskToSaveBeforeEnd() {
    if (!IsModified()) {
        return true;
    }
    const MessageAnswer answer = Prompts().Message(kWarningTitle, kExitQuestion,
                                                   MessageButtons::YesNoCancel, MessageIcon::None);
    switch (answer) {
        case MessageAnswer::Yes:
            if (!SaveAssembly()) {
                return false;
            }
            SetModified(false);
            return true;
        case MessageAnswer::No:
            return true;
        default:
            return false;
    }
}

void CZalSheet::reject() {
    // The close box and Escape come here too (QDialog); a close box ignored keeps the window.
    if (AskToSaveBeforeEnd()) {
        QWizard::reject();
    }
}

void CZalSheet::InitialiseWindow() {
    windowInitialised_ = true;
    const std::string_view aboutText = res::LoadString(res::IDS_ABOUTBOX);
    if (!aboutText.empty()) {
        setButtonText(QWizard::CustomButton1, FromBytes(aboutText));
        DropAboutMnemonic();
        setOption(QWizard::HaveCustomButton1, true);
        connect(this, &QWizard::customButtonClicked, this, [this](int which) {
            if (which == QWizard::CustomButton1) {
                OpenAboutBox();
            }
        });
        setButtonLayout({QWizard::CustomButton1, QWizard::Stretch, QWizard::BackButton,
                         QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton,
                         QWizard::HelpButton});
    }
    setWindowIcon(ProgramIcon());

    Initialise();
    startSoundTimer_.start();
    SizeForLargestPage();
    if (withPictures_) {
        ApplyPictures();
    }
    assemblyFileName.clear();
    tensionPlacement = false;
}

void CZalSheet::ApplyPictures() {
    // The watermark fills the height of the page beside it: its bottom row is drawn on down.
    const QPixmap watermark = LoadBitmap(res::IDB_WATERMARK);
    const int pageHeight =
        height() - button(QWizard::NextButton)->sizeHint().height() - kButtonRowMargins;
    if (!watermark.isNull() && pageHeight > watermark.height()) {
        QPixmap tall(watermark.width(), pageHeight);
        QPainter painter(&tall);
        painter.drawPixmap(0, 0, watermark);
        painter.drawPixmap(
            QRect(0, watermark.height(), watermark.width(), pageHeight - watermark.height()),
            watermark, QRect(0, watermark.height() - 1, watermark.width(), 1));
        painter.end();
        Page(kIntroPage)->setPixmap(QWizard::WatermarkPixmap, tall);
    } else {
        Page(kIntroPage)->setPixmap(QWizard::WatermarkPixmap, watermark);
    }
    // The header picture stands at the right of a banner as wide as the wizard; the banner's
    // width fixes the width of the header pages.
    const QPixmap header = LoadBitmap(res::IDB_HEADER);
    if (header.isNull()) {
        return;
    }
    const int width = std::max(this->width(), header.width());
    QPixmap banner(width, header.height());
    banner.fill(header.toImage().pixelColor(0, 0));
    QPainter painter(&banner);
    painter.drawPixmap(width - header.width(), 0, header);
    painter.end();
    setPixmap(QWizard::BannerPixmap, banner);
}

void CZalSheet::SizeForLargestPage() {
    // The wizard lays out only the page it shows: find the largest page before the first.
    QSize largest;
    for (const CZalPage* page : pages_) {
        QSize size = page->sizeHint();
        if (page == pages_[kIntroPage] && withPictures_) {
            const QPixmap watermark = LoadBitmap(res::IDB_WATERMARK);
            size = QSize(size.width() + watermark.width(),
                         std::max(size.height(), watermark.height()));
        } else if (!page->subTitle().isEmpty()) {
            size.rheight() += kHeaderHeight;
        }
        largest = largest.expandedTo(size);
    }
    adjustSize();
    resize(sizeHint().expandedTo(largest + QSize(2 * kPageMargin, kButtonRowHeight)));
}

void CZalSheet::PlaceWindows() {
    diagramWindow_ = diagramFactory_ ? diagramFactory_(*this) : nullptr;
    if (!diagramWindow_) {
        return;
    }
    diagramWindow_->setWindowIcon(ProgramIcon());
    // The user works in the wizard: the window beside it does not take the focus.
    diagramWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
    diagramWindow_->show();
    const QRect diagramFrame = diagramWindow_->frameGeometry();
    const WindowPair placed = PlaceDiagramBeside(frameGeometry(), diagramFrame.width());
    const QSize frameExtra = diagramFrame.size() - diagramWindow_->geometry().size();
    diagramWindow_->move(placed.diagram.topLeft());
    diagramWindow_->resize(placed.diagram.size() - frameExtra);
    move(placed.sheet.topLeft());
    // Once the window system has shown both windows, the wizard is the active one.
    QTimer::singleShot(0, this, [this] { activateWindow(); });
}

CZalSheet::WindowPair CZalSheet::PlaceDiagramBeside(const QRect& sheet, int diagramWidth) {
    const int shift = diagramWidth / 2;
    WindowPair pair;
    pair.diagram =
        QRect(sheet.left() - diagramWidth + shift, sheet.top(), diagramWidth, sheet.height());
    pair.sheet = sheet.translated(shift, 0);
    return pair;
}

void CZalSheet::RedrawDiagram(bool withPlacement) {
    if (!diagramWindow_) {
        return;
    }
    if (auto* diagram = qobject_cast<CAssemblyDiagramDlg*>(diagramWindow_.get())) {
        diagram->Redraw(withPlacement);
        return;
    }
    QMetaObject::invokeMethod(diagramWindow_.get(), "Redraw", Qt::DirectConnection,
                              Q_ARG(bool, withPlacement));
}

double CZalSheet::DrawingLength() const {
    return ::DrawingLength(GetDrillString());
}

double CZalSheet::SectionDrawingLength(int index) const {
    return ::SectionDrawingLength(GetDrillString(), index);
}

void CZalSheet::OpenAboutBox() {
    // One box: while it is open, the about item brings it to the front.
    if (!aboutBox_.isNull()) {
        aboutBox_->show();
        aboutBox_->raise();
        aboutBox_->activateWindow();
        return;
    }
    if (!aboutBoxFactory_) {
        return;
    }
    QRect owner = frameGeometry();
    if (diagramWindow_) {
        const QRect diagram = diagramWindow_->frameGeometry();
        owner = QRect(QPoint(diagram.left(), diagram.top()),
                      QPoint(frameGeometry().right(), diagram.bottom()));
    }
    QWidget* box = aboutBoxFactory_(*this, owner);
    if (box != nullptr) {
        box->show();
        aboutBox_ = box;
    }
}

void CZalSheet::ShowHelp() {
    std::string_view topic = kSheetHelpTopic;
    if (const auto* page = qobject_cast<const CZalPage*>(currentPage())) {
        if (!page->HelpTopic().empty()) {
            topic = page->HelpTopic();
        }
    }
    help_.ShowTopic(installFolder, topic);
}

void CZalSheet::OnF1() {
    const auto* page = qobject_cast<const CZalPage*>(currentPage());
    if (page == nullptr || page->AnswersF1()) {
        ShowHelp();
    }
}

void CZalSheet::DropAboutMnemonic() {
    // The about item was a system menu entry, whose mnemonic clashed with nothing; on a button
    // beside the pages Alt+A would clash with the string page's Add.
    if (QAbstractButton* about = button(QWizard::CustomButton1)) {
        about->setShortcut(QKeySequence());
    }
}

void CZalSheet::OnPageChanged(int id) {
    DropAboutMnemonic();
    if (id >= 0 && id < kPageCount) {
        pages_[id]->Activate();
    }
}

void CZalSheet::OnBack() {
    auto* page = qobject_cast<CZalPage*>(currentPage());
    if (page == nullptr || page->OnWizardBack()) {
        back();
    }
}

void CZalSheet::PlayStartSound() {
    sound_.Play(res::IDW_START);
}

void CZalSheet::ReportReferenceProblems() {
    const std::vector<std::string>& problems = ReferenceDataProblems();
    if (problems.empty()) {
        return;
    }
    std::string text = "Some data files of the installation could not be read:\r\n";
    for (const std::string& line : problems) {
        text += line + "\r\n";
    }
    Prompts().Message(kNoticeTitle, text, MessageButtons::Ok, MessageIcon::Information);
}

QMenu* CZalSheet::CreateContextMenu() {
    if (!testOption(QWizard::HaveCustomButton1)) {
        return nullptr;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(buttonText(QWizard::CustomButton1)), &QAction::triggered, this,
            &CZalSheet::OpenAboutBox);
    return menu;
}

void CZalSheet::contextMenuEvent(QContextMenuEvent* event) {
    if (QMenu* menu = CreateContextMenu()) {
        menu->popup(event->globalPos());
        event->accept();
        return;
    }
    QWizard::contextMenuEvent(event);
}
