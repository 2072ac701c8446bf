/*
 * Tests the lock that keeps a second copy from running, with real processes on both sides. In the
 * first two tests a LockHolder child owns the lock in a temporary folder; the test waits until the
 * child reports this, ends it in order or by force, and then takes the lock itself. The last test
 * turns this round: it holds the lock and starts the program against it.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Another process of this test binary that takes the lock in the folder and keeps it until its
// input closes (see GuiTestMain.cpp).
class LockHolder {
  public:
    explicit LockHolder(const QString& folder) {
        process_.setProgram(QCoreApplication::applicationFilePath());
        process_.setArguments({QStringLiteral("--hold-lock=") + folder});
        process_.start();
    }
    ~LockHolder() {
        // Ends a child that is still running when a failed assertion leaves the test early; after
        // Quit or Crash there is nothing to do.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    bool WaitUntilHeld() {
        // The five seconds apply to each wait for output, not to the whole; a child that ends or
        // stays silent gives false.
        while (process_.waitForReadyRead(5000)) {
            if (process_.readAll().contains("held")) {
                return true;
            }
        }
        return false;
    }
    void Crash() {
        // A killed child has no chance to release its lock, which is the state the next copy has
        // to cope with.
        process_.kill();
        process_.waitForFinished();
    }
    void Quit() {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }

  private:
    QProcess process_;
};

TEST(SingleInstance, ASecondCopySeesTheLockOfTheFirst) {
    QTemporaryDir folder;
    LockHolder first(folder.path());
    ASSERT_TRUE(first.WaitUntilHeld());

    SingleInstance second(folder.path());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsHeld());

    first.Quit();
    // The object that failed before succeeds now, so a refused attempt can simply be repeated.
    EXPECT_TRUE(second.TryAcquire());
    EXPECT_TRUE(second.LockPath().endsWith(QStringLiteral("/ZalWasHere.lock")));
}

TEST(SingleInstance, TheLockOfACrashedCopyIsTakenOver) {
    QTemporaryDir folder;
    LockHolder first(folder.path());
    ASSERT_TRUE(first.WaitUntilHeld());
    first.Crash();

    SingleInstance next(folder.path());
    EXPECT_TRUE(next.TryAcquire());
    next.Release();
    EXPECT_FALSE(next.IsHeld());
}

TEST(SingleInstance, TheProgramStartedTwiceEndsSilently) {
    QTemporaryDir runtime;
    // Qt expects the runtime directory to be open to its owner alone, mode 0700.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SingleInstance first(runtime.path());
    ASSERT_TRUE(first.TryAcquire());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program to the folder in which this test holds the lock.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Were the lock not seen, the missing settings would open an error box and hang.
    environment.insert(QStringLiteral("ZAL_SETTINGS"), runtime.filePath(QStringLiteral("none")));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(ZAL_EXECUTABLE), QStringList());
    const bool finished = second.waitForFinished(15000);
    // A hanging program is ended before the assertion, so that it doesn't outlive the test.
    if (!finished) {
        second.kill();
        second.waitForFinished();
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
}

}  // namespace
