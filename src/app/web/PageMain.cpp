#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "app/window/WindowRun.h"
#include "platform/web/WebPlatform.h"

namespace splurge {
namespace {

// A script plays this much wall time of frames an animation frame, so that the page keeps
// answering; the frames themselves advance the fixed frame time.
constexpr double kScriptMillisecondsPerAnimationFrame = 12;

// The page learns how the run ended (its status; a script's last line is "SCRIPT-END status N").
EM_JS(void, splurge_run_ended, (int status), {
    if (Module['onRunEnded']) Module['onRunEnded'](status);
});

// The run the browser drives: one call a frame, which returns to it.
struct PageRun {
    CommandLine cl;
    std::unique_ptr<GameRun> run;
};

void End(PageRun* page, int status) {
    emscripten_cancel_main_loop();
    delete page;
    splurge_run_ended(status);
}

void AnimationFrame(void* arg) {
    auto* page = static_cast<PageRun*>(arg);
    GameRun& run = *page->run;
    const double start = emscripten_get_now();
    bool going = true;
    // A frame waits for the requests it depends on; the browser cannot wait within one, so no
    // frame starts until they end.
    while (going && !run.waitsForRequests()) {
        going = run.Step();
        if (!run.scripted() || emscripten_get_now() - start >= kScriptMillisecondsPerAnimationFrame) break;
    }
    if (!going) End(page, run.Finish());
}

// Opens the page's canvas: as large as the page, or a script's --size.
engine::Result<std::unique_ptr<platform::Platform>> OpenPage(const platform::sdl::PlatformOptions& options) {
    auto opened = platform::web::WebPlatform::Open(options);
    if (!opened)
        return engine::Result<std::unique_ptr<platform::Platform>>::Failure(
            "splurge: cannot draw on the page: " + opened.error());
    return std::unique_ptr<platform::Platform>(std::move(*opened));
}

}  // namespace
}  // namespace splurge

// The page gives the options of the desktop's command line (index.html builds them from the
// address's parameters); main starts the run and returns, and the browser then calls each frame.
int main(int argc, char** argv) {
    using namespace splurge;
    auto cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl || cl->help || cl->version || !cl->command.empty() || cl->headless || cl->record) {
        std::fprintf(stderr, "splurge: %s\n", cl ? "the page plays the game only" : cl.error().c_str());
        splurge_run_ended(2);
        return 2;
    }
    auto* page = new PageRun{std::move(*cl), nullptr};
    page->run = std::make_unique<GameRun>(page->cl, WindowRunOptions(page->cl, OpenPage));
    if (std::optional<int> status = page->run->Start()) {
        delete page;
        splurge_run_ended(*status);
        return *status;
    }
    emscripten_set_main_loop_arg(AnimationFrame, page, 0, false);
    return 0;
}
