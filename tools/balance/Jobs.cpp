/*
 * Plays a list of plans, either one after another in the calling process or spread over forked
 * children. Each child plays one plan and sends its result back as text through its own pipe. The
 * parent polls the pipes, gathers the text and parses it once a pipe has closed. Results that
 * arrive early are held back until those before them are reported, so the callback runs only in
 * the calling process and in plan order.
 */
#include "balance/Jobs.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "balance/Report.h"

namespace splurge::balance {
namespace {

struct Child {
    std::size_t plan;
    pid_t pid;
    int output;        // the read end of the pipe the child writes its result to
    std::string text;  // one JSON line, or "error: ..." when its run failed
};

// One write may take only part of the text, so the loop carries on from `at` until all of it is
// gone.
void WriteAll(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

engine::Result<Child> Start(const RunPlan& plan, std::size_t index) {
    int fds[2];
    if (::pipe(fds) != 0) return engine::Result<Child>::Failure("cannot make a pipe to a run");
    // fork copies whatever stdio still has buffered, and the child flushes its copy too, so
    // pending output would appear twice without this.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return engine::Result<Child>::Failure("cannot start a process for a run");
    }
    if (pid == 0) {
        ::close(fds[0]);
        auto run = PlayRun(plan);
        WriteAll(fds[1], run ? RunJson(*run) : "error: " + run.error());
        ::close(fds[1]);
        std::fflush(nullptr);
        ::_exit(run ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now. Left open, it would keep read() from ever returning
    // 0, and children started later would inherit it.
    return Child{index, pid, fds[0], {}};
}

// Reads what the child has written; true once it has closed its end.
bool Read(Child& child) {
    char buffer[4096];
    const ssize_t n = ::read(child.output, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return false;
    if (n > 0) {
        child.text.append(buffer, static_cast<std::size_t>(n));
        return false;
    }
    ::close(child.output);
    // Waiting reaps the ended child. Its exit status is not looked at, since the text already
    // tells a result from an error.
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    return true;
}

}  // namespace

engine::Status PlayRuns(const std::vector<RunPlan>& plans, int jobs,
                        const std::function<void(const RunResult&)>& done) {
    if (jobs <= 1) {
        for (const RunPlan& plan : plans) {
            auto run = PlayRun(plan);
            if (!run) return engine::Status::Failure(run.error());
            done(*run);
        }
        return {};
    }
    std::map<std::size_t, RunResult> finished;
    std::vector<Child> running;
    std::size_t next = 0, reported = 0;
    std::optional<std::string> failure;
    for (;;) {
        // After a failure no new run starts, but the outer loop goes on until those already
        // running have ended.
        while (!failure && next < plans.size() && running.size() < static_cast<std::size_t>(jobs)) {
            auto child = Start(plans[next], next);
            if (!child) {
                failure = child.error();
                break;
            }
            running.push_back(std::move(*child));
            ++next;
        }
        if (running.empty()) break;
        std::vector<pollfd> waiting;
        for (const Child& c : running) waiting.push_back({c.output, POLLIN, 0});
        if (::poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            return engine::Status::Failure("cannot wait for the runs");
        // Going from the back, erase() shifts only entries already visited, so waiting[i] and
        // running[i] stay a pair. After an interrupted poll all revents are still 0 and nothing is
        // read.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            if (waiting[i].revents == 0 || !Read(running[i])) continue;
            const Child child = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            auto run = RunFromJson(child.text);
            if (!run) {
                if (!failure)
                    failure = child.text.rfind("error: ", 0) == 0 ? child.text.substr(7)
                                                                  : "a run ended without a result";
                continue;
            }
            finished[child.plan] = *run;
        }
        // If plan 2 ends before plans 0 and 1, it stays in the map until both are reported, and
        // then follows at once.
        for (auto it = finished.find(reported); !failure && it != finished.end();
             it = finished.find(reported)) {
            done(it->second);
            finished.erase(it);
            ++reported;
        }
    }
    if (failure) return engine::Status::Failure(*failure);
    return {};
}

}  // namespace splurge::balance
