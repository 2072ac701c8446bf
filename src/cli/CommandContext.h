#pragma once

class PrintedOutput;
class SettingsStore;

// What the program hands the command line: the user's settings, read only (a program built
// without a settings store hands one that cannot be opened), and the output the reports, the
// study and the envelope's picture print through (none in a program built without Qt).
struct CommandContext {
    SettingsStore& settings;
    PrintedOutput* output = nullptr;
    // The error stream is a terminal, where long work shows how far it has come.
    bool errorsOnTerminal = false;
};
