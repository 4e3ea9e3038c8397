/*
 * Plays a headless game inside the calling process: it builds and parses the arguments, then calls
 * RunHeadless with std::cin reading `input` and standard error captured. Arguments that do not
 * parse fail the test and return status 2.
 */
#include "HeadlessGame.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

namespace splurge {

HeadlessOutcome RunHeadlessGame(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                                const std::string& input, const std::vector<std::string>& more) {
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir.string(), "--clock",
                                     "1767225600", "--script",   script.string()};
    args.insert(args.end(), more.begin(), more.end());
    auto cl = ParseCommandLine(args);
    EXPECT_TRUE(cl) << cl.error();
    if (!cl) return {2, cl.error()};
    std::istringstream in(input);
    std::streambuf* previous = std::cin.rdbuf(in.rdbuf());
    ::testing::internal::CaptureStderr();
    const int status = RunHeadless(*cl);
    // The old buffer goes back before `in` is destroyed, or std::cin would keep a dangling
    // pointer.
    std::cin.rdbuf(previous);
    return {status, ::testing::internal::GetCapturedStderr()};
}

}  // namespace splurge
