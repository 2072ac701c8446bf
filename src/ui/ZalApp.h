#pragma once

#include <filesystem>
#include <functional>

class CZalSheet;
class HelpViewer;
class SettingsStore;
class SingleInstance;
class SoundPlayer;
class UserPrompts;

// Start-up of the wizard program: one copy only, the settings, then the wizard run modally.
// Everything it talks to is passed in, so that a test can start it without a real store.
class CZalApp {
  public:
    struct Services {
        SettingsStore& settings;
        UserPrompts& prompts;
        HelpViewer& help;
        SoundPlayer& sound;
        SingleInstance& instance;
        int screenDepth;  // bits per pixel of the screen
        // Runs the wizard; the default shows it modally until it closes.
        std::function<void(CZalSheet&)> runWizard;
        // The running program's folder, beside which an installation is looked for when the
        // "Program" setting is missing; empty: none is looked for.
        std::filesystem::path programFolder;
    };

    explicit CZalApp(Services services);

    // The program's exit status: 0 after the wizard closed or when another copy runs,
    // 1 when the settings could not be read (after the error box).
    int Run();

  private:
    Services services_;
};

// True when a window system can be reached (always on Windows and macOS; elsewhere a display,
// a Wayland socket or an explicit Qt platform).
bool HasDisplay();

// The wizard program with the real store, dialogs, help, sound and single-copy lock.
int RunWizard(int argc, char** argv);
