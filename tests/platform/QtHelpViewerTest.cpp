/*
 * Shows help pages from a temporary installation folder in a real window and checks the page
 * shown, the window's place and its response to keys. The placing rule is also tested alone
 * through PlaceBeside, with plain rectangles and no window. The window tests write the page first
 * and call ShowTopic before Window.
 */
#include "platform/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace {

TEST(QtHelpViewer, ShowsThePageOfTheTopicBelowTheHelpFolder) {
    QTemporaryDir install;
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("Help")));
    QFile page(install.filePath(QStringLiteral("Help/zalda.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Drill String Assembly</h1></body></html>");
    // Closing writes the buffered text out, so the viewer finds the whole page.
    page.close();

    QtHelpViewer viewer;
    viewer.ShowTopic(install.path().toStdString(), "zalda.htm");
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_EQ(viewer.Window()->source().toLocalFile(), page.fileName());
    EXPECT_TRUE(viewer.Window()->toPlainText().contains(QStringLiteral("Drill String Assembly")));

    // The same window shows the next topic; a missing page says which file it looked for.
    QTextBrowser* window = viewer.Window();
    viewer.ShowTopic(install.path().toStdString(), "zalhc.htm");
    EXPECT_EQ(viewer.Window(), window);
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("Help/zalhc.htm")));
}

TEST(QtHelpViewer, OpensBesideTheOtherWindowsWhollyOnTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize wanted(640, 560);
    struct Case {
        const char* name;
        QRect keepClear;
        QRect placed;
    };
    // The right side is tried first, then the left: 1000 - 640 = 360. If neither holds 640, the
    // wider side is used, 1920 - 1450 = 470 against 450 at the left. With only 300 and 220 free
    // the full width is kept and overlaps, at 1920 - 640 = 1280. A window that would end below the
    // screen moves up to 1080 - 560 = 520.
    const Case cases[] = {
        {"room at the right", QRect(100, 100, 800, 500), QRect(900, 100, 640, 560)},
        {"room at the left only", QRect(1000, 100, 800, 500), QRect(360, 100, 640, 560)},
        {"narrowed to the wider side", QRect(450, 100, 1000, 500), QRect(1450, 100, 470, 560)},
        {"no readable room: over it at the right edge", QRect(300, 100, 1400, 500),
         QRect(1280, 100, 640, 560)},
        {"low on the screen: moved up", QRect(100, 700, 800, 300), QRect(900, 520, 640, 560)},
        {"nothing to keep clear: centred", QRect(), QRect(640, 0, 640, 560)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = QtHelpViewer::PlaceBeside(c.keepClear, wanted, screen);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(screen.contains(placed));
    }
    // A wanted height of 700 on a screen of 600 is cut to 600; the 700 free at the right still
    // hold the full width.
    EXPECT_EQ(
        QtHelpViewer::PlaceBeside(QRect(0, 0, 100, 100), QSize(640, 700), QRect(0, 0, 800, 600)),
        QRect(100, 0, 640, 600));
}

// The help window of a modal window (the wizard runs modally) takes the user's input, given
// through the window system where a modal window blocks the others: it scrolls.
TEST(QtHelpViewer, TakesInputWhileAModalWindowRuns) {
    QTemporaryDir install;
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("Help")));
    QFile page(install.filePath(QStringLiteral("Help/zal.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>");
    // Enough paragraphs to overflow the window, as the scroll bar could not leave 0 otherwise.
    for (int line = 0; line < 200; ++line) {
        page.write("<p>A line of help.</p>");
    }
    page.write("</body></html>");
    page.close();

    QDialog wizard;
    wizard.setGeometry(40, 40, 300, 200);
    wizard.setWindowModality(Qt::ApplicationModal);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    // Without an active modal window the key press below would prove nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &wizard);

    QtHelpViewer viewer;
    viewer.ShowTopic(install.path().toStdString(), "zal.htm");
    // QPointer turns null if the viewer deletes the window, where a plain pointer would dangle.
    QPointer<QTextBrowser> window = viewer.Window();
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->frameGeometry().intersects(wizard.frameGeometry()));
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));

    // Sent to the native window, not the widget, so that Qt's blocking by modal windows applies.
    // The handle exists because the window has been shown.
    QTest::keyClick(window->windowHandle(), Qt::Key_End);
    QApplication::processEvents();
    // Any value above 0 shows that the End key arrived.
    EXPECT_GT(window->verticalScrollBar()->value(), 0);
}

TEST(HelpViewer, TopicPathsLieBelowTheInstallationsHelpFolder) {
    EXPECT_EQ(HelpViewer::TopicPath("/opt/zal", "zal.htm"), "/opt/zal/Help/zal.htm");
}

}  // namespace
