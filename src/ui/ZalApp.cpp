#include "ui/ZalApp.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

#include "app/InstallationFolder.h"
#include "app/ZalJob.h"
#include "platform/Heartbeat.h"
#include "platform/ProgramResources.h"
#include "platform/QtHelpViewer.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtSoundPlayer.h"
#include "platform/QtUserPrompts.h"
#include "platform/SingleInstance.h"
#include "ui/ZalSheet.h"

namespace {

// The wizard pictures need more than 16 colours.
constexpr int kMinimumPictureDepth = 8;
constexpr int kDialogFontPoints = 8;

}  // namespace

CZalApp::CZalApp(Services services) : services_(std::move(services)) {}

int CZalApp::Run() {
    // A copy that fails here holds no lock, so it returns without Release.
    if (!services_.instance.TryAcquire()) {
        return 0;
    }
    // A depth of 0, passed when there is no primary screen, also turns the pictures off.
    const bool withPictures = services_.screenDepth >= kMinimumPictureDepth;

    // The settings are read before the wizard exists; it is built only when they are sound.
    CZalJob settingsReader(services_.settings, services_.prompts);
    // The folder beside the program is tried only after ReadSettings fails; either success lets
    // the wizard start.
    if (settingsReader.ReadSettings() != SettingsReadResult::Ok &&
        !settingsReader.AdoptInstallationBeside(services_.programFolder)) {
        services_.prompts.Message(kZalErrorTitle, kSettingsProblemText, MessageButtons::Ok,
                                  MessageIcon::Error);
        services_.instance.Release();
        return 1;
    }
    {
        // The inner block destroys the sheet before the lock is released. The sheet is a job of
        // its own, so it needs the values read above before its first show runs Initialise.
        CZalSheet sheet(services_.settings, services_.prompts, services_.help, services_.sound,
                        withPictures);
        sheet.installFolder = settingsReader.installFolder;
        sheet.lastLocation = settingsReader.lastLocation;
        sheet.defaultHoleType = settingsReader.defaultHoleType;
        sheet.units = settingsReader.units;
        sheet.usePressure = settingsReader.usePressure;
        if (services_.runWizard) {
            services_.runWizard(sheet);
        } else {
            sheet.exec();
        }
    }
    services_.instance.Release();
    return 0;
}

bool HasDisplay() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    // A variable that is set but empty counts as missing.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#endif
}

int RunWizard(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zal"));
    // The window's class on X11 is the application name, the StartupWMClass of the desktop
    // entry; on Wayland the desktop entry's id names the window, so docks match both.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zal.Zal"));
    InitProgramResources();
    QApplication::setWindowIcon(ProgramIcon());
    // The dialogs' font: Arial, 8 points (Liberation Sans on Linux, with Arial's metrics).
    QApplication::setFont(QFont(QStringLiteral("Arial"), kDialogFontPoints));

    QtSettingsStore settings;
    QtUserPrompts prompts;
    QtHelpViewer help;
    QtSoundPlayer sound;
    SingleInstance instance;
    const Heartbeat heartbeat;
    const QScreen* screen = QGuiApplication::primaryScreen();
    CZalApp app({settings,
                 prompts,
                 help,
                 sound,
                 instance,
                 screen != nullptr ? screen->depth() : 0,
                 {},
                 ProgramFolder()});
    return app.Run();
}
