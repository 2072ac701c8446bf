/*
 * Tests the scrolling about box: its texts, their looks, the order of the lines, its place,
 * dragging and sound. With the ticker stopped, most tests move the text by calling Tick
 * themselves, one pixel a call, so offsets and line changes are exact. Credits run in a circle,
 * and a joke sequence can be put between two of them without losing the place. The last tests open
 * the box from the wizard and check the hidden corner, input beside a modal window and closing
 * together.
 */
#include "ui/AboutBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "platform/ResourceIds.h"
#include "ui/RecordingSoundPlayer.h"
#include "ui/WizardFixture.h"

namespace {

using Lines = std::array<std::string_view, CAboutBox::kCreditCount>;

// Ticks until the next line starts; answers that line.
std::string NextLine(CAboutBox& box) {
    // Kept only for the failure message, as the ticks below change them.
    const std::string current = box.CurrentLine();
    const std::size_t index = box.LineIndex();
    const int jokeIndex = box.JokeIndex();
    // The bound turns a ticker that never changes its line into a failure instead of an endless
    // loop.
    for (int tick = 0; tick < 100000; ++tick) {
        box.Tick();
        // An offset of 1 marks the first tick of a line. Comparing texts would not do, because
        // neighbouring lines may be equal.
        if (box.ScrollOffset() == 1) {
            return box.CurrentLine();
        }
    }
    ADD_FAILURE() << "no new line after " << current << index << jokeIndex;
    return {};
}

// Gives each test a visible box whose ticker stands still. The box refers to the sound player,
// which as a member outlives it, because TearDown deletes the box first.
class AboutBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        // Both corners belong to the rectangle: it spans 100 to 899, so 800 pixels, and its last
        // row is 539.
        box = new CAboutBox(QRect(QPoint(100, 40), QPoint(899, 539)), sound);
        box->StopTicker();
        box->show();
    }
    void TearDown() override {
        // The pointer is null if the box has already gone, and deleting null does nothing.
        delete box.data();
        QApplication::processEvents();
    }

    RecordingSoundPlayer sound;
    QPointer<CAboutBox> box;
};

TEST_F(AboutBoxTest, CreditsAndJokesHaveTheirShape) {
    const auto& credits = CAboutBox::Credits();
    EXPECT_EQ(credits.front(), "Z.A.L. V1.3 V001 (Zal)\n");
    // The first character that is neither asterisk nor blank is the last one, so the closing line
    // is a row of these up to its carriage return.
    EXPECT_EQ(credits.back().find_first_not_of("* "), credits.back().size() - 1);
    EXPECT_EQ(credits.back().back(), '\r');
    const std::string gap(12, ' ');
    for (std::size_t i = 0; i < credits.size(); ++i) {
        // Headings are followed by two blanks; every other entry by twelve.
        if (credits[i].back() == '\t') {
            // The last entry ends in a carriage return, not a tab, so the index i + 1 stays inside
            // the array.
            EXPECT_EQ(credits[i + 1], "  ") << i;
        }
        EXPECT_FALSE(credits[i].empty()) << i;
    }
    const auto& jokes = CAboutBox::Jokes();
    for (int s = 0; s < CAboutBox::kJokeSequenceCount; ++s) {
        SCOPED_TRACE(s);
        const int start = CAboutBox::JokeStarts()[s];
        // The end index is that of the sequence's last line, not one past it.
        const int end = CAboutBox::JokeEnds()[s];
        EXPECT_EQ(jokes[start], gap);
        EXPECT_EQ(jokes[start + 1], "Joke Time\n");
        EXPECT_EQ(jokes[end], gap);
        EXPECT_EQ(jokes[end - 1].back(), '\r');  // the punch line
        if (s + 1 < CAboutBox::kJokeSequenceCount) {
            // Neighbouring sequences share a gap: the blank line that ends one also starts the
            // next.
            EXPECT_EQ(CAboutBox::JokeStarts()[s + 1], end);
        }
    }
    // The last sequence reaches the last entry, so no text is left over behind it.
    EXPECT_EQ(CAboutBox::JokeEnds().back(), static_cast<int>(CAboutBox::kJokeCount) - 1);
}

TEST_F(AboutBoxTest, EachStyleCharacterGivesItsLook) {
    struct Case {
        std::string_view line;
        int height;
        int weight;
        bool underline;
        QColor color;
    };
    // The last character of a line picks its look: line feed, carriage return or tab. Any other
    // character, such as the blank or the x here, gives the plain small style.
    for (const Case& c : {Case{"Title\n", 26, 700, true, QColor(255, 230, 0)},
                          Case{"Firm\r", 24, 700, false, QColor(255, 230, 0)},
                          Case{"Heading\t", 22, 700, false, QColor(255, 0, 0)},
                          Case{"Name ", 20, 100, false, QColor(255, 255, 0)},
                          Case{"Namex", 20, 100, false, QColor(255, 255, 0)}}) {
        const CAboutBox::LineStyle style = CAboutBox::StyleOf(c.line);
        EXPECT_EQ(style.pixelHeight, c.height) << c.line;
        EXPECT_EQ(style.weight, c.weight) << c.line;
        EXPECT_EQ(style.underline, c.underline) << c.line;
        EXPECT_EQ(style.color, c.color) << c.line;
    }
}

TEST_F(AboutBoxTest, StandsBelowTheOwnerAsWideAsIt) {
    QApplication::processEvents();
    // The owner's last row is 539, so the box begins at 540, flush with the owner's left edge.
    EXPECT_EQ(box->frameGeometry().topLeft(), QPoint(100, 540));
    EXPECT_EQ(box->frameGeometry().width(), 800);
    EXPECT_FALSE(box->isModal());
}

TEST_F(AboutBoxTest, TheFirstTickTakesTheFirstCreditAndTheCreditsCycle) {
    box->Tick();
    EXPECT_EQ(box->CurrentLine(), CAboutBox::Credits()[0]);
    EXPECT_EQ(box->ScrollOffset(), 1);
    EXPECT_GT(box->LineWidth(), 0);
    // A line gives way once it has moved its own width plus one pixel.
    const int width = box->LineWidth();
    // The first tick left the offset at 1, so after this loop it is the width plus 1, the last
    // position of the line. With a width of 300 that is 301, and the tick after the loop brings
    // the next line.
    for (int tick = 1; tick <= width; ++tick) {
        box->Tick();
    }
    EXPECT_EQ(box->CurrentLine(), CAboutBox::Credits()[0]);
    box->Tick();
    EXPECT_EQ(box->CurrentLine(), CAboutBox::Credits()[1]);
    for (std::size_t i = 2; i < CAboutBox::kCreditCount; ++i) {
        ASSERT_EQ(NextLine(*box), CAboutBox::Credits()[i]) << i;
    }
    EXPECT_EQ(NextLine(*box), CAboutBox::Credits()[0]);
}

TEST_F(AboutBoxTest, JokesFollowTheCurrentLineAndTheCreditsContinueAfterThem) {
    box->Tick();
    NextLine(*box);
    NextLine(*box);
    ASSERT_EQ(box->CurrentLine(), CAboutBox::Credits()[2]);
    // Moves the third credit past its first pixel, so that the jokes are asked for in the middle
    // of a line.
    box->Tick();
    box->StartJokes();
    EXPECT_TRUE(box->InJokeMode());
    // The credit line scrolling now finishes first.
    EXPECT_EQ(box->CurrentLine(), CAboutBox::Credits()[2]);
    // The box picks the sequence itself, so the test asks which one it was instead of expecting a
    // fixed one.
    const int s = box->JokeSequence();
    ASSERT_GE(s, 0);
    ASSERT_LT(s, CAboutBox::kJokeSequenceCount);
    for (int i = CAboutBox::JokeStarts()[s]; i <= CAboutBox::JokeEnds()[s]; ++i) {
        ASSERT_EQ(NextLine(*box), CAboutBox::Jokes()[i]) << i;
    }
    // The mode ends as soon as the closing gap has started to scroll, not when that line is
    // through.
    EXPECT_FALSE(box->InJokeMode());
    EXPECT_EQ(NextLine(*box), CAboutBox::Credits()[3]);
}

TEST_F(AboutBoxTest, LinesEnterFromTheRightOnBlack) {
    box->resize(400, 50);
    QApplication::processEvents();
    for (int tick = 0; tick < 60; ++tick) {
        box->Tick();
    }
    const QImage& image = box->TickerImage();
    ASSERT_FALSE(image.isNull());
    // The title has entered 60 pixels: gold text there, black to its left.
    bool goldRight = false;
    bool goldLeft = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Loose limits around the title's 255, 230, 0 allow for smoothed letter edges, which
            // blend into the black.
            const bool gold = pixel.red() > 200 && pixel.green() > 150 && pixel.blue() < 80;
            (x >= image.width() - 60 ? goldRight : goldLeft) |= gold;
            // Only the part the text has not reached must be pure black; the right strip holds
            // blended pixels too.
            if (!gold && x < image.width() - 60) {
                ASSERT_EQ(pixel, QColor(Qt::black)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(goldRight);
    EXPECT_FALSE(goldLeft);
}

TEST(AboutBox, PlaysItsSoundOnceAndStopsItWhenClosed) {
    RecordingSoundPlayer sound;
    // Made with new and never deleted here: the box deletes itself when closed, and the guarded
    // pointer shows it.
    QPointer<CAboutBox> box = new CAboutBox(QRect(0, 0, 600, 400), sound);
    box->show();
    QTest::qWait(100);
    EXPECT_EQ(sound.played, std::vector<int>{res::IDW_ABOUT});
    // The ticker runs by itself.
    EXPECT_FALSE(box->CurrentLine().empty());
    box->close();
    QApplication::processEvents();
    // Deferred deletions are not carried out by processEvents outside a running event loop, so
    // they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_TRUE(box.isNull());
}

TEST(AboutBox, DragsWithTheLeftButtonAnywhere) {
    RecordingSoundPlayer sound;
    auto box = std::make_unique<CAboutBox>(QRect(0, 0, 600, 400), sound);
    box->show();
    QApplication::processEvents();
    const QPoint before = box->pos();
    QWidget* area = box->TickerArea();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // A move has no button of its own, so the held left button is given in the button state, the
    // second of the two.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 25), area->mapToGlobal(QPointF(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    // The pointer went from (10, 10) to (40, 25), so the box must move by 30 and 15.
    EXPECT_EQ(box->pos(), before + QPoint(30, 15));
}

class AboutBoxInWizardTest : public uitest::WizardFixture {};

TEST_F(AboutBoxInWizardTest, TheIntroductionsHiddenCornerStartsTheJokes) {
    OpenWizard();
    QWidget* intro = sheet->currentPage();
    // The hidden spot is near the top right; the bottom left one tried below must do nothing.
    const QPoint corner(intro->width() - 10, 10);
    // Without an about box the double click does nothing.
    QTest::mouseDClick(intro, Qt::LeftButton, Qt::NoModifier, corner);
    sheet->OpenAboutBox();
    auto* box = qobject_cast<CAboutBox*>(sheet->AboutBox());
    ASSERT_NE(box, nullptr);
    QTest::mouseDClick(intro, Qt::LeftButton, Qt::NoModifier, QPoint(10, intro->height() - 10));
    EXPECT_FALSE(box->InJokeMode());
    QTest::mouseDClick(intro, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_TRUE(box->InJokeMode());
    box->close();
    QApplication::processEvents();
}

// The wizard runs modally, as the program runs it; its about box still takes the user's input,
// given through the window system, where a modal window blocks the others. (Its close box, the
// window manager's, is tried under a real window manager: tests/scripts/about-and-help.sh.)
TEST_F(AboutBoxInWizardTest, TakesInputWhileTheWizardRunsModally) {
    sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, true);
    sheet->installFolder = install.Path();
    // Modality has to be set before the window is shown to take effect, so the wizard is built
    // here and not by OpenWizard.
    sheet->setWindowModality(Qt::ApplicationModal);
    sheet->show();
    uitest::Settle();
    // If the wizard were not modal, the drag below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), sheet.get());
    sheet->OpenAboutBox();
    QPointer<CAboutBox> box = qobject_cast<CAboutBox*>(sheet->AboutBox());
    ASSERT_FALSE(box.isNull());
    box->StopTicker();
    uitest::Settle();
    QWindow* window = box->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint before = box->pos();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(window, QPoint(40, 25));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 25));
    uitest::Settle();
    // Dragged to the right and down (the offscreen platform's global positions are rough).
    EXPECT_GT(box->pos().x(), before.x());
    EXPECT_GT(box->pos().y(), before.y());
    box->close();
}

TEST_F(AboutBoxInWizardTest, AnOpenBoxClosesWithTheWizard) {
    OpenWizard();
    sheet->OpenAboutBox();
    QPointer<QWidget> box = sheet->AboutBox();
    ASSERT_FALSE(box.isNull());
    ASSERT_TRUE(box->isVisible());
    // Closing must add at least one stop to whatever the wizard has caused so far.
    const int stops = sound.stops;
    sheet.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    EXPECT_GT(sound.stops, stops);
}

}  // namespace
