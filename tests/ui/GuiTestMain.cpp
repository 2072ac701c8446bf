#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/ProgramResources.h"
#include "platform/SingleInstance.h"

namespace {

// The offscreen platform and a machine without sound print warnings that say nothing about
// the program; everything else is passed on.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const char* const kHarmless[] = {
        "propagateSizeHints", "No audio device detected", "PulseAudio", "pulseaudio",
        "QSoundEffect",
    };
    for (const char* harmless : kHarmless) {
        if (message.contains(QLatin1String(harmless))) {
            return;
        }
    }
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
}

// The other copy of the single-copy tests: takes the lock in the folder, says so, and keeps it
// until its input closes.
int HoldLock(const char* folder) {
    SingleInstance instance(QString::fromLocal8Bit(folder));
    if (!instance.TryAcquire()) {
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr char kHoldLock[] = "--hold-lock=";
    if (argc == 2 && QByteArray(argv[1]).startsWith(kHoldLock)) {
        return HoldLock(argv[1] + sizeof(kHoldLock) - 1);
    }
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs without the test environment: list before any window system is used.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    qInstallMessageHandler(FilterMessages);
    // A home and configuration folder of the tests' own: Qt's file dialogs keep their history
    // there, and nothing a test does may reach the user's real ones.
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder for the tests' home\n");
        return 1;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    InitProgramResources();
    return RUN_ALL_TESTS();
}
