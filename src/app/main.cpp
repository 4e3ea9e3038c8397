#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SaveCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto cl = splurge::ParseCommandLine(args);
    if (!cl) {
        std::fprintf(stderr, "splurge: %s\n%s", cl.error().c_str(), splurge::kUsage);
        return 2;
    }
    if (!cl->command.empty()) return splurge::RunSaveCommand(cl->command, cl->dataDir);
    if (!cl->headless) {
        std::fprintf(stderr, "splurge: the window is not built yet; starting the headless runner\n");
    }
    return splurge::RunHeadless(*cl);
}
