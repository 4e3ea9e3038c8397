#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "app/HeadlessRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace splurge {
namespace {

// Started headless on a terminal without a script, the program says what it does and what to type
// before it plays on, and stops cleanly when interrupted.
TEST(NoScriptNotice, AHeadlessRunOnATerminalSaysWhatItDoes) {
    testsupport::TempDir dir("splurge-no-script");
    int terminal = -1, side = -1;
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, side, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string data = dir.str() + "/data";
    const char* argv[] = {SPLURGE_BINARY, "--headless", "--data-dir", data.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, SPLURGE_BINARY, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(side);
    close(err[1]);

    // Read standard error until the notice is there (or a minute has passed: a stuck program).
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (text.find("Ctrl+D") == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{err[0], POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(err[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    kill(child, SIGINT);
    char rest[4096];
    while (read(err[0], rest, sizeof rest) > 0) {
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(err[0]);
    close(terminal);
    EXPECT_NE(text.find(kNoScriptNotice), std::string::npos) << text;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace splurge
