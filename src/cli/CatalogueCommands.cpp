#include "cli/CatalogueCommands.h"

int RunCatalogueCommand(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "zal: catalogue commands are not built yet\n";
    return 2;
}
