#include "platform/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class QtSettingsStoreTest : public testing::Test {
  protected:
    QString Path() const { return dir_.filePath(QStringLiteral("Halcyn Tool Inc./ZAL.ini")); }

    void WriteIni(const QByteArray& bytes) {
        QDir().mkpath(dir_.filePath(QStringLiteral("Halcyn Tool Inc.")));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(QtSettingsStoreTest, AMissingFileCannotBeOpenedAndIsNotCreated) {
    QtSettingsStore store(Path());
    EXPECT_FALSE(store.Open());
    EXPECT_FALSE(store.ReadText("Program").has_value());
    EXPECT_FALSE(store.WriteInt("Units", 0));
    EXPECT_FALSE(QFile::exists(Path()));
}

// Create is how a start without settings records the installation it found, as an installer
// would: the folder and the file are made, and what is written reads back; an existing file
// keeps its values.
TEST_F(QtSettingsStoreTest, CreateMakesAMissingFileAndKeepsAnExistingOne) {
    QtSettingsStore store(Path());
    ASSERT_TRUE(store.Create());
    EXPECT_TRUE(store.WriteText("Program", "/usr/share/zal"));
    store.Close();
    ASSERT_TRUE(store.Create());
    EXPECT_EQ(store.ReadText("Program"), "/usr/share/zal");
    store.Close();

    QFile blocker(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtSettingsStore impossible(dir_.filePath(QStringLiteral("file/ZAL.ini")));
    EXPECT_FALSE(impossible.Create());
}

TEST_F(QtSettingsStoreTest, ReadsTheFileTheRunScriptWrites) {
    WriteIni(
        "[General]\nProgram=\"/opt/zal/install\"\nLast Location=/home/u/jobs\n"
        "Units=0\nHole Type=3\nUse Pressure=zero\n");
    QtSettingsStore store(Path());
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.ReadText("Program"), "/opt/zal/install");
    EXPECT_EQ(store.ReadText("Last Location"), "/home/u/jobs");
    EXPECT_EQ(store.ReadInt("Units"), 0);
    EXPECT_EQ(store.ReadInt("Hole Type"), 3);
    // A value that is no number reads as missing, so that its default applies.
    EXPECT_FALSE(store.ReadInt("Use Pressure").has_value());
    EXPECT_FALSE(store.ReadText("Nothing").has_value());
}

// What the store makes of the values QSettings reads: a list (an unquoted comma) as its items
// joined by commas, texts in UTF-8 whatever their characters, a value of another type as none,
// and only whole numbers within 32 bits as numbers.
TEST_F(QtSettingsStoreTest, ReadsListsTextsAndNumbersAsTheProgramTakesThem) {
    WriteIni(
        "[General]\nList=a , \"b \",c\nEuro=/home/\xE2\x82\xAC\nEscaped=/home/\\x20ac\n"
        "Rect=@Rect(1 2 3 4)\nQuoted=\"1\"\nBlanks= 12 \nDecimal=1.5\nHuge=99999999999\n"
        "Pair=1, 2\nNegative=-3\n");
    QtSettingsStore store(Path());
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.ReadText("List"), "a,b ,c");
    EXPECT_EQ(store.ReadText("Euro"), "/home/\xE2\x82\xAC");
    EXPECT_EQ(store.ReadText("Escaped"), "/home/\xE2\x82\xAC");
    EXPECT_EQ(store.ReadText("Rect"), std::nullopt);
    EXPECT_EQ(store.ReadInt("Quoted"), 1);
    EXPECT_EQ(store.ReadInt("Blanks"), 12);
    EXPECT_EQ(store.ReadInt("Negative"), -3);
    EXPECT_EQ(store.ReadInt("Decimal"), std::nullopt);
    EXPECT_EQ(store.ReadInt("Huge"), std::nullopt);
    EXPECT_EQ(store.ReadInt("Pair"), std::nullopt);
}

TEST_F(QtSettingsStoreTest, ADamagedFileCannotBeOpened) {
    WriteIni("[General\nUnits=1\n");
    QtSettingsStore store(Path());
    EXPECT_FALSE(store.Open());
    EXPECT_EQ(store.ReadInt("Units"), std::nullopt);
    EXPECT_EQ(store.Place(), Path().toStdString());
}

TEST_F(QtSettingsStoreTest, WritesAreKeptByteForByte) {
    WriteIni("[General]\nProgram=/opt/zal\n");
    // Names in UTF-8, as the file system takes them.
    const std::string folder = "/data/caf\xc3\xa9 \xc3\xbc jobs, old";
    {
        QtSettingsStore store(Path());
        ASSERT_TRUE(store.Open());
        EXPECT_TRUE(store.WriteText("Last Location", folder));
        EXPECT_TRUE(store.WriteInt("Units", 0));
        store.Close();
    }
    QtSettingsStore again(Path());
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadText("Last Location"), folder);
    EXPECT_EQ(again.ReadInt("Units"), 0);
    EXPECT_EQ(again.ReadText("Program"), "/opt/zal");
}

TEST_F(QtSettingsStoreTest, AWriteThatCannotReachTheFileReportsFailure) {
    WriteIni("[General]\nProgram=/opt/zal\n");
    QtSettingsStore store(Path());
    ASSERT_TRUE(store.Open());
    // The folder of the file turns into a file: no write can succeed, not even for root.
    const QString folder = dir_.filePath(QStringLiteral("Halcyn Tool Inc."));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(store.WriteInt("Hole Type", 2));
    EXPECT_FALSE(store.WriteText("Last Location", "/x"));
}

TEST(QtSettingsStorePath, TheEnvironmentChoosesTheFile) {
    const QByteArray saved = qgetenv("ZAL_SETTINGS");
    qputenv("ZAL_SETTINGS", "/tmp/elsewhere/zal.ini");
    EXPECT_EQ(QtSettingsStore::DefaultIniPath(), QStringLiteral("/tmp/elsewhere/zal.ini"));
    qunsetenv("ZAL_SETTINGS");
    EXPECT_TRUE(
        QtSettingsStore::DefaultIniPath().endsWith(QStringLiteral("/Halcyn Tool Inc./ZAL.ini")));
    if (!saved.isEmpty()) {
        qputenv("ZAL_SETTINGS", saved);
    }
}

}  // namespace
