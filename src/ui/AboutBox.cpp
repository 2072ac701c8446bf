/*
 * Draws a scrolling line of text into an off-screen image, which a child frame copies to the
 * screen on repaint. A timer drives Tick, which takes the next entry from the credit or joke table
 * when the current one is through, moves the image one pixel and asks for a repaint. The last
 * character of an entry selects its look, and measuring and drawing both derive the font from it.
 * The tick counter, line width and scroll offset are reset together when a line starts. Closing
 * stops both timers and the sound, and the window then deletes itself.
 */
#include "ui/AboutBox.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>
#include <chrono>
#include <random>

#include "app/SoundPlayer.h"
#include "platform/Latin1Text.h"
#include "platform/ProgramResources.h"
#include "platform/ResourceIds.h"

namespace {

constexpr int kHeight = 50;  // 31 dialog units of Arial 8 pt
constexpr int kSoundDelayMs = 5;
// The ticker moves one pixel per timer tick; its timer asked for 1 ms and got the platform's
// timer resolution, about 16 ms, which sets the reading speed kept here.
constexpr int kTickIntervalMs = 16;

// Compared with the last character of an entry. Any other character there selects the plain style
// but is dropped from display all the same, so plain entries need a filler at the end, such as the
// blank in "Test Team ".
constexpr char kTitleStyle = '\n';
constexpr char kHeadlineStyle = '\r';
constexpr char kHeadingStyle = '\t';
constexpr int kBold = 700;
constexpr int kThin = 100;

// Twelve blanks separate the entries; two follow a heading.
constexpr std::string_view kGap = "            ";
// The last blank counts as the style character, so one blank is drawn here and eleven for kGap.
constexpr std::string_view kShortGap = "  ";

// The array size comes from the header. Surplus entries do not compile, while missing ones leave
// empty lines at the end, each of width 0 and gone after one tick.
constexpr std::array<std::string_view, CAboutBox::kCreditCount> kCredits = {
    "Z.A.L. V1.3 V001 (Zal)\n",
    kGap,
    "Copyright Halcyn Tool Inc.\r",
    kGap,
    "All rights reserved by Halcyn Tool Inc. ",
    kGap,
    "Halcyn Tool Inc.\r",
    kGap,
    "Written for Halcyn Tool Inc. by its Software Team ",
    kGap,
    "Program Design\t",
    kShortGap,
    "Jar Placement Engineering Team ",
    kGap,
    "Analysis and Programming\t",
    kShortGap,
    "Software Team ",
    kGap,
    "Drilling Jar Engineering\t",
    kShortGap,
    "Jar Engineering Team ",
    kGap,
    "Field Testing\t",
    kShortGap,
    "Field Service Team ",
    kGap,
    "and the Rig Crews of the Field Trials ",
    kGap,
    "Help and Documentation\t",
    kShortGap,
    "Technical Writing Team ",
    kGap,
    "Artwork and Sound\t",
    kShortGap,
    "Design Team ",
    kGap,
    "Quality Assurance\t",
    kShortGap,
    "Test Team ",
    kGap,
    "Customer Support\t",
    kShortGap,
    "Jar Placement Desk ",
    kGap,
    "Halcyn Tool Inc.\r",
    kGap,
    "100 Example Road, Example City ",
    kGap,
    "Tel. 555-0100 ",
    kGap,
    "Fax 555-0101 ",
    kGap,
    "jars@halcyn-tool.example ",
    kGap,
    "Software Team, Halcyn Tool Inc.\r",
    kGap,
    "102 Example Road, Example City ",
    kGap,
    "Tel. 555-0102 ",
    kGap,
    "Fax 555-0103 ",
    kGap,
    "software@halcyn-tool.example ",
    kGap,
    "Thank you for using ZAL... ",
    kGap,
    kGap,
    kGap,
    kGap,
    "* * * * * * * * * * * * * * * * * * * * * * * *\r",
};

constexpr std::array<std::string_view, CAboutBox::kJokeCount> kJokes = {
    // 0 to 7
    kGap,
    "Joke Time\n",
    "Why did the stabilizer get a raise? ",
    kGap,
    "It always stayed in gauge ",
    kGap,
    "and kept the whole string centred!\r",
    kGap,
    // 8 to 17
    "Joke Time\n",
    kGap,
    "A driller, a geologist and a mud engineer were asked how deep the well is. ",
    kGap,
    "The driller said: \"Ten thousand feet.\" ",
    kGap,
    "The geologist said: \"That depends on the formation.\" ",
    kGap,
    "The mud engineer said: \"What does it weigh?\"\r",
    kGap,
    // 18 to 23
    "Joke Time\n",
    kGap,
    "What did the jar say to the stuck pipe? ",
    kGap,
    "\"Hang on, I'll get you out of this bind!\"\r",
    kGap,
    // 24 to 29
    "Joke Time\n",
    kGap,
    "What do you call a drill bit that tells jokes? ",
    kGap,
    "A real bore!\r",
    kGap,
    // 30 to 35
    "Joke Time\n",
    kGap,
    "Why won't the neutral point ever take sides? ",
    kGap,
    "It is neither in tension nor in compression!\r",
    kGap,
    // 36 to 55
    "Joke Time\n",
    kGap,
    "A new hand asked the toolpusher ",
    kGap,
    "why the jar goes where it goes. ",
    kGap,
    "\"Put it in compression,\" said the toolpusher, ",
    kGap,
    "\"and it fires when you need it. ",
    kGap,
    "Put it in tension ",
    kGap,
    "and it will still work fine, ",
    kGap,
    "but the company man will want a word.\" ",
    kGap,
    "So, son, remember: ",
    kGap,
    "Halcyn recommends compression placements!\r",
    kGap,
};

constexpr std::array<int, CAboutBox::kJokeSequenceCount> kJokeStarts = {0, 7, 17, 23, 29, 35};
constexpr std::array<int, CAboutBox::kJokeSequenceCount> kJokeEnds = {7, 17, 23, 29, 35, 55};

std::string_view Shown(std::string_view line) {
    return line.empty() ? line : line.substr(0, line.size() - 1);
}

// The size is in pixels, so the text keeps its height whatever the screen resolution. Qt 6 weights
// run from 100 to 900, which lets 700 and 100 be cast directly.
QFont FontOf(const CAboutBox::LineStyle& style) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(style.pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setUnderline(style.underline);
    return font;
}

// The ticker area: a bordered box that shows what the ticker has drawn.
class TickerFrame : public QFrame {
  public:
    // Keeps a reference, not a copy, so it also sees the new image that DrawTicker assigns after a
    // size change.
    TickerFrame(QWidget* parent, const QImage& image) : QFrame(parent), image_(image) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setObjectName(QStringLiteral("tickerArea"));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), image_);
        // QFrame::paintEvent opens its own painter on this widget, and Qt allows one active
        // painter per device, so this one has to end first.
        painter.end();
        QFrame::paintEvent(event);
    }

  private:
    const QImage& image_;
};

}  // namespace

const std::array<std::string_view, CAboutBox::kCreditCount>& CAboutBox::Credits() {
    return kCredits;
}

const std::array<std::string_view, CAboutBox::kJokeCount>& CAboutBox::Jokes() {
    return kJokes;
}

const std::array<int, CAboutBox::kJokeSequenceCount>& CAboutBox::JokeStarts() {
    return kJokeStarts;
}

const std::array<int, CAboutBox::kJokeSequenceCount>& CAboutBox::JokeEnds() {
    return kJokeEnds;
}

CAboutBox::LineStyle CAboutBox::StyleOf(std::string_view line) {
    // back() on an empty view is undefined; the blank stands in for it and leads to the plain
    // style.
    switch (line.empty() ? ' ' : line.back()) {
        case kTitleStyle:
            return {26, kBold, true, QColor(255, 230, 0)};
        case kHeadlineStyle:
            return {24, kBold, false, QColor(255, 230, 0)};
        case kHeadingStyle:
            return {22, kBold, false, QColor(255, 0, 0)};
        default:
            return {20, kThin, false, QColor(255, 255, 0)};
    }
}

// ownerRect has to be in screen coordinates, because the box is a top-level window even with a
// parent.
CAboutBox::CAboutBox(const QRect& ownerRect, SoundPlayer& sound, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      sound_(sound),
      ownerRect_(ownerRect) {
    // Closing deletes the object, so it must be created with new, and pointers to it are dead
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setWindowIcon(ProgramIcon());
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    tickerArea_ = new TickerFrame(this, ticker_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tickerArea_);
    resize(ownerRect.width(), kHeight);
    // QRect::bottom() is top + height - 1: for top 100 and height 400 it gives 499, and the box
    // starts at 500.
    move(ownerRect.left(), ownerRect.bottom() + 1);

    soundTimer_.setInterval(kSoundDelayMs);
    connect(&soundTimer_, &QTimer::timeout, this, &CAboutBox::PlaySoundOnce);
    tickTimer_.setInterval(kTickIntervalMs);
    connect(&tickTimer_, &QTimer::timeout, this, &CAboutBox::Tick);
    soundTimer_.start();
    tickTimer_.start();
}

CAboutBox::~CAboutBox() {
    tickTimer_.stop();
    soundTimer_.stop();
}

void CAboutBox::PlaySoundOnce() {
    sound_.Play(res::IDW_ABOUT);
    // The timer repeats by default; without this the sound would be started again every 5 ms.
    soundTimer_.stop();
}

// Only the source of the next line changes: the current line scrolls to its end first, and
// lineIndex_ stays put, so the credits resume where they left off. A call during a joke drops the
// rest of it for a new choice.
void CAboutBox::StartJokes() {
    jokeMode_ = true;
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    jokeSequence_ = static_cast<int>(random() % kJokeSequenceCount);
    jokeIndex_ = kJokeStarts[jokeSequence_];
}

void CAboutBox::Tick() {
    const int n = tickCounter_;
    tickCounter_ = n + 1;
    // A line of width 100 is drawn at offsets 1 to 101, and the tick that finds the counter at 101
    // starts the next, leaving one free pixel between them. The added 1 also avoids a division by
    // zero for width 0. Counter 1 and width 0 at the outset make the very first tick start a line.
    if (n % (lineWidth_ + 1) == 0) {
        StartNextLine();
    }
    ++scrollOffset_;
    DrawTicker();
    tickerArea_->update();
}

void CAboutBox::StartNextLine() {
    tickCounter_ = 1;
    if (jokeMode_) {
        currentLine_ = std::string(kJokes[jokeIndex_]);
        ++jokeIndex_;
        if (jokeIndex_ > kJokeEnds[jokeSequence_]) {
            jokeMode_ = false;
        }
    } else {
        currentLine_ = std::string(kCredits[lineIndex_]);
        lineIndex_ = (lineIndex_ + 1) % kCreditCount;
    }
    scrollOffset_ = 0;
    const QFontMetrics metrics(FontOf(StyleOf(currentLine_)));
    const QString shown = FromBytes(Shown(currentLine_));
    // Measured without the style character and in the font DrawTicker uses; a different width
    // would make lines overlap or drift apart.
    lineWidth_ = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown);
    lineHeight_ = metrics.height();
}

void CAboutBox::DrawTicker() {
    const QSize size = tickerArea_->contentsRect().size();
    if (size.isEmpty()) {
        return;
    }
    // A new QImage has undefined pixels, so firstPaint_ must force the black fill. Lines that had
    // already scrolled on are lost with the old image; only the current one is drawn again.
    if (ticker_.size() != size) {
        ticker_ = QImage(size, QImage::Format_RGB32);
        firstPaint_ = true;
    }
    QPainter painter(&ticker_);
    if (firstPaint_) {
        painter.fillRect(ticker_.rect(), Qt::black);
        firstPaint_ = false;
    } else {
        // The old pixels move one to the left; the uncovered column is black.
        painter.drawImage(QPoint(-1, 0), ticker_.copy());
        painter.fillRect(QRect(size.width() - 1, 0, 1, size.height()), Qt::black);
    }
    if (!currentLine_.empty()) {
        const LineStyle style = StyleOf(currentLine_);
        painter.setFont(FontOf(style));
        painter.setPen(style.color);
        // With a width of 800 the text starts at x = 799 on the first tick and at 699 for offset
        // 101. This keeps step with the one-pixel shift, so the text lands on its own moved
        // pixels.
        const QRect box(size.width() - scrollOffset_, 0, size.width(), size.height());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         FromBytes(Shown(currentLine_)));
    }
}

void CAboutBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        // The window, frame included, spans the owner; its frame is known once it shows.
        placed_ = true;
        // resize() sets the size without the frame, while move() places the frame. For an owner
        // 800 wide and a frame adding 16, the inside becomes 784. This is done on the first show
        // only, so a box the user has moved stays there when shown again.
        const int frameExtra = frameGeometry().width() - geometry().width();
        resize(ownerRect_.width() - frameExtra, height());
        move(ownerRect_.left(), ownerRect_.bottom() + 1);
    }
}

void CAboutBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only sets the flag; the image is cleared at the next DrawTicker.
    firstPaint_ = true;
}

void CAboutBox::closeEvent(QCloseEvent* event) {
    // Deletion after a close is deferred to the event loop, so the timers are stopped here to keep
    // Tick from running in between.
    soundTimer_.stop();
    tickTimer_.stop();
    // The player is borrowed and must outlive the box.
    sound_.Stop();
    QWidget::closeEvent(event);
}

// The ticker frame covers the window but ignores mouse presses, so Qt passes them on to here.
void CAboutBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // As if the title bar had been grabbed; by hand where the window system cannot.
        QWindow* window = windowHandle();
        if (window == nullptr || !window->startSystemMove()) {
            dragging_ = true;
            // Measured from the frame's corner, since move() positions the frame; otherwise the
            // window would jump by the frame's thickness when a drag begins.
            dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        }
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CAboutBox::mouseMoveEvent(QMouseEvent* event) {
    // The button state is tested too, so a drag whose release never arrived does not go on with
    // the button up.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void CAboutBox::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}
