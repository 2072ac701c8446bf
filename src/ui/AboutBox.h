#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class QWidget;
class SoundPlayer;

// The about window below the wizard: the credits scroll past from right to left like a news
// ticker, in coloured text on black, while the about sound plays once. StartJokes switches the
// ticker to a joke sequence chosen at random; the credits continue after it.
class CAboutBox : public QWidget {
    Q_OBJECT

  public:
    static constexpr std::size_t kCreditCount = 70;
    static constexpr std::size_t kJokeCount = 56;
    static constexpr int kJokeSequenceCount = 6;

    // Each line ends in its style character, which is not shown.
    static const std::array<std::string_view, kCreditCount>& Credits();
    static const std::array<std::string_view, kJokeCount>& Jokes();
    // First and last line of each joke sequence; neighbours share their blank boundary line.
    static const std::array<int, kJokeSequenceCount>& JokeStarts();
    static const std::array<int, kJokeSequenceCount>& JokeEnds();

    // The look of a line, chosen by its last character.
    struct LineStyle {
        int pixelHeight;
        int weight;  // 700 bold, 100 thin
        bool underline;
        QColor color;
    };
    static LineStyle StyleOf(std::string_view line);

    // ownerRect: left and top of the diagram window, right of the sheet, bottom of the diagram.
    // parent: the wizard, so that the box takes input while the wizard runs modally; it stays
    // a window of its own.
    CAboutBox(const QRect& ownerRect, SoundPlayer& sound, QWidget* parent = nullptr);
    ~CAboutBox() override;

    // One scroll tick: a new line starts once the current one has fully entered.
    void Tick();
    // Stops the scroll timer, so that a caller can tick by hand.
    void StopTicker() { tickTimer_.stop(); }

    const std::string& CurrentLine() const { return currentLine_; }
    std::size_t LineIndex() const { return lineIndex_; }
    bool InJokeMode() const { return jokeMode_; }
    int JokeSequence() const { return jokeSequence_; }
    int JokeIndex() const { return jokeIndex_; }
    int ScrollOffset() const { return scrollOffset_; }
    int LineWidth() const { return lineWidth_; }
    // What the ticker area shows now.
    const QImage& TickerImage() const { return ticker_; }
    QWidget* TickerArea() const { return tickerArea_; }

  public slots:
    void StartJokes();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PlaySoundOnce();
    void StartNextLine();
    void DrawTicker();

    SoundPlayer& sound_;
    QRect ownerRect_;
    bool placed_ = false;
    QWidget* tickerArea_;
    QTimer soundTimer_;
    QTimer tickTimer_;
    QImage ticker_;

    std::size_t lineIndex_ = 0;
    bool jokeMode_ = false;
    int jokeSequence_ = 0;
    int jokeIndex_ = 0;
    int tickCounter_ = 1;
    std::string currentLine_;
    int lineWidth_ = 0;
    int lineHeight_ = 0;
    int scrollOffset_ = 0;
    bool firstPaint_ = true;

    bool dragging_ = false;
    QPoint dragOffset_;
};
