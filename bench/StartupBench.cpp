#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the game (headless unless `window`) on `dataDir` with `script`; returns its exit status, and
// in `firstFrame` the time from the spawn to the first byte on its standard output (when not null).
int RunGame(const fs::path& dataDir, const fs::path& script, double* firstFrame, bool window = false) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {SPLURGE_BINARY, "--data-dir", dataDir.string(), "--clock",
                                     "1767225600",   "--script",   script.string()};
    if (window)
        args.insert(args.end(), {"--size", "1280x720"});
    else
        args.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SPLURGE_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return -1;
    }
    char byte;
    const bool answered = ::read(out[0], &byte, 1) == 1;
    if (firstFrame && answered)
        *firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    while (::read(out[0], &byte, 1) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (firstFrame && !answered) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A new temporary directory holding first-frame.txt, the script that plays one frame, dumps it and
// quits; empty (the benchmark skipped) when it cannot be made.
fs::path BenchDirectory(benchmark::State& state, const std::string& prefix) {
    std::string root = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(root.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return {};
    }
    std::ofstream(fs::path(root) / "first-frame.txt") << "frames 1\ndump\nquit\n";
    return root;
}

// From the start of the game's process to the end of its first frame, headless: the script's first
// line ends that frame with a dump line, whose first byte stops the clock. Argument 0: an empty data
// directory (the first start, which writes the default records); 1: one that a played session
// filled (every record, the preference flags, the analytics file).
void BM_StartupToFirstFrame(benchmark::State& state) {
    const fs::path dir = BenchDirectory(state, "splurge-startup-bench");
    if (dir.empty()) return;
    std::ofstream play(dir / "play.txt");
    play << "wait 3\nclick ModeScatter\nwait 0.6\nclick TitleStart\nwait 0.5\n";
    for (int i = 0; i < 20; ++i)
        play << "tap button\nsetting soundVolume 0." << i % 9 << "\nad play\nwait 1.2\nclick AdClose\n";
    play.close();
    const bool full = state.range(0) != 0;
    if (full && RunGame(dir / "template", dir / "play.txt", nullptr) != 0) {
        state.SkipWithError("the session that fills the data directory failed");
        fs::remove_all(dir);
        return;
    }
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(dir / "data", ec);
        if (full) fs::copy(dir / "template", dir / "data", fs::copy_options::recursive, ec);
        double seconds = 0;
        if (RunGame(dir / "data", dir / "first-frame.txt", &seconds) != 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetLabel(full ? "full data directory" : "empty data directory");
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// The same in the window, with an empty data directory; it needs a display (run the benchmark under
// scripts/with-xvfb.sh).
void BM_WindowStartupToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display: run under scripts/with-xvfb.sh");
        return;
    }
    const fs::path dir = BenchDirectory(state, "splurge-window-startup-bench");
    if (dir.empty()) return;
    for (auto _ : state) {
        std::error_code ec;
        fs::remove_all(dir / "data", ec);
        double seconds = 0;
        if (RunGame(dir / "data", dir / "first-frame.txt", &seconds, true) != 0) {
            state.SkipWithError("the game's window did not open");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_WindowStartupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
