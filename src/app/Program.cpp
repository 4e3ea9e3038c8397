/*
 * Turns the argument list into one exit status: bad arguments or a bad saving method give 2, help
 * and version give 0, and otherwise the chosen runner's own status is passed on.
 */
#include "app/Program.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/SaveCommand.h"
#include "app/SavingMethodSetting.h"
#include "app/WindowModule.h"
#include "engine/core/Application.h"

namespace splurge {

int RunProgram(const std::vector<std::string>& args) {
    auto cl = ParseCommandLine(args);
    if (!cl) {
        std::fprintf(stderr, "splurge: %s\n%s", cl.error().c_str(), kUsage);
        return 2;
    }
    if (cl->help) {
        std::fputs(kUsage, stdout);
        std::fputs(kOptionHelp, stdout);
        return 0;
    }
    if (cl->version) {
        std::printf("splurge %s\n", engine::Application::BuildVersion());
        return 0;
    }
    // The value is dropped here, since PrepareRun reads the environment again; help and version
    // come earlier and so work despite a bad setting.
    if (auto saving = SavingMethodFromEnvironment(); !saving) {
        std::fprintf(stderr, "splurge: %s\n", saving.error().c_str());
        return 2;
    }
    if (!cl->command.empty()) return RunSaveCommand(cl->command, cl->dataDir, cl->clock);
    if (!cl->headless) return RunWindowModule(*cl);
    return RunHeadless(*cl);
}

}  // namespace splurge
