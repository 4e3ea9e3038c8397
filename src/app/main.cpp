#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SaveCommand.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto cl = splurge::ParseCommandLine(args);
    if (!cl) {
        std::fprintf(stderr, "splurge: %s\n%s", cl.error().c_str(), splurge::kUsage);
        return 2;
    }
    if (!cl->command.empty()) return splurge::RunSaveCommand(cl->command, cl->dataDir);
    if (!cl->headless) return splurge::RunWindow(*cl);
    return splurge::RunHeadless(*cl);
}
