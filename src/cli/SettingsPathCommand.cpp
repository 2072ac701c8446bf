/*
 * Prints the place the settings store names and refuses stray arguments. An empty place stands for
 * a program without a store, so in that case out stays empty, the reason goes to err and the
 * status is kExitBadInput.
 */
#include "cli/SettingsPathCommand.h"

#include "app/SettingsStore.h"
#include "cli/CommandContext.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"

int RunSettingsPathCommand(const std::vector<std::string>& args, const CommandContext& context,
                           std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        PrintUsageError(CommandNamed("settings-path"), "no arguments expected", err);
        return kExitBadInput;
    }
    const std::string place = context.settings.Place();
    if (place.empty()) {
        err << "zal settings-path: this program was built without a settings store (no Qt) and "
               "reads no settings\n";
        return kExitBadInput;
    }
    out << place << "\n";
    out.flush();
    return kExitSuccess;
}
