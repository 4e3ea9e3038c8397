// The scenario script parser: any bytes split into lines and checked against every verb of the
// headless runner, as the game does before it starts.
#include <cstdio>

#include "FuzzSupport.h"
#include "app/InputVerbs.h"
#include "app/RunSetUp.h"
#include "app/ScenarioRunner.h"
#include "app/Script.h"
#include "app/ServiceVerbs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::FILE* const devNull = std::fopen("/dev/null", "w");
    engine::Result<std::vector<splurge::ScriptLine>> lines =
        splurge::TokenizeScript(std::string(fuzz::Text(data, size)));
    if (!lines) return 0;
    splurge::ScenarioRunner runner(60, devNull);
    splurge::ServiceVerbs serviceVerbs;
    const splurge::RunningGame game;
    splurge::AddGameVerbs(runner, serviceVerbs, game);
    const int status = runner.Check(*lines, "fuzz");
    fuzz::Require(status == 0 || status == 2, "a script check answers 0 or 2");
    (void)splurge::Quoted(fuzz::Text(data, size));
    return 0;
}
