#include "platform/QtHelpViewer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

TEST(QtHelpViewer, ShowsThePageOfTheTopicBelowTheHelpFolder) {
    QTemporaryDir install;
    ASSERT_TRUE(QDir(install.path()).mkpath(QStringLiteral("Help")));
    QFile page(install.filePath(QStringLiteral("Help/zalda.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><h1>Drill String Assembly</h1></body></html>");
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

TEST(HelpViewer, TopicPathsLieBelowTheInstallationsHelpFolder) {
    EXPECT_EQ(HelpViewer::TopicPath("/opt/zal", "zal.htm"), "/opt/zal/Help/zal.htm");
}

}  // namespace
