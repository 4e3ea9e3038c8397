// The HTTP client of the browser build (the browser's fetch) against the server of http-server.js,
// whose address is the first argument, under Node.js. Every request starts at once; the checks run
// once all have ended. Prints one line a case and "N passed, N failed"; the status is 0 when all
// passed.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace {

using engine::HttpResponse;
using engine::HttpResult;

struct Case {
    std::string name;
    std::string url;
    engine::HttpOptions options;
    HttpResult result;
    long status;
    std::string body;
    std::string errorHas;  // a part of the error text; empty: no error text
    std::shared_ptr<const engine::HttpRequest> request;
};

struct Run {
    engine::HttpClient client;
    std::vector<Case> cases;
    // A request of a client destroyed right after it started: it ends at once, and the server's
    // late answer afterwards reaches nothing.
    std::shared_ptr<const engine::HttpRequest> abandoned;
    double started = 0;
};

engine::HttpOptions Limits(double connect, double total, std::size_t maxBody) {
    engine::HttpOptions o;
    o.connectTimeout = connect;
    o.timeout = total;
    o.maxBodyBytes = maxBody;
    return o;
}

std::string Check(const Case& c) {
    const HttpResponse& r = c.request->response();
    std::string wrong;
    if (r.result != c.result)
        wrong += std::string(" result ") + engine::HttpResultName(r.result) + ", not " +
                 engine::HttpResultName(c.result);
    if (r.status != c.status)
        wrong += " status " + std::to_string(r.status) + ", not " + std::to_string(c.status);
    const std::string body(r.body.begin(), r.body.end());
    if (body != c.body) wrong += " body '" + body.substr(0, 40) + "', not '" + c.body + "'";
    if (c.errorHas.empty() ? !r.error.empty() : r.error.find(c.errorHas) == std::string::npos)
        wrong += " error '" + r.error + "'";
    return wrong;
}

void Finish(Run& run) {
    int passed = 0, failed = 0;
    for (const Case& c : run.cases) {
        const std::string wrong = Check(c);
        std::printf("%s %s%s\n", wrong.empty() ? "passed" : "FAILED", c.name.c_str(), wrong.c_str());
        (wrong.empty() ? passed : failed)++;
    }
    const HttpResponse& a = run.abandoned->response();
    const bool abandonedOk =
        a.result == HttpResult::ConnectionError && a.error == "the request was abandoned";
    std::printf("%s a destroyed client's request ends at once as abandoned (%s)\n",
                abandonedOk ? "passed" : "FAILED", a.error.c_str());
    (abandonedOk ? passed : failed)++;
    std::printf("%d passed, %d failed\n", passed, failed);
    emscripten_cancel_main_loop();
    emscripten_force_exit(failed == 0 ? 0 : 1);
}

void Step(void* arg) {
    Run& run = *static_cast<Run*>(arg);
    run.client.BeginFrame();
    for (const Case& c : run.cases)
        if (!c.request->isDone()) return;
    // The abandoned request's server answers 1.5 s after it started; finishing after that shows
    // that the answer arriving for a destroyed client harms nothing.
    if (emscripten_get_now() - run.started < 2000) return;
    Finish(run);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: http-fetch-test http://127.0.0.1:PORT\n");
        return 2;
    }
    const std::string base = argv[1];
    auto* run = new Run();
    const engine::HttpOptions usual;
    run->cases = {
        {"a body arrives whole", base + "/text", usual, HttpResult::Success, 200, "splurge", "", nullptr},
        {"an error status is a protocol error with its body", base + "/missing", usual,
         HttpResult::ProtocolError, 404, "gone", "HTTP 404", nullptr},
        {"a redirect is followed", base + "/moved", usual, HttpResult::Success, 200, "splurge", "", nullptr},
        {"a declared length over the limit is refused", base + "/large", Limits(10, 30, 1024),
         HttpResult::DataProcessingError, 200, "", "larger than 1024 bytes", nullptr},
        {"a streamed body over the limit is refused", base + "/stream", Limits(10, 30, 1024),
         HttpResult::DataProcessingError, 200, "", "larger than 1024 bytes", nullptr},
        {"no answer within the connect time-out", base + "/silent", Limits(0.3, 30, 1024),
         HttpResult::ConnectionError, 0, "", "no response within", nullptr},
        {"a slow body runs out of the overall time-out", base + "/trickle", Limits(10, 0.6, 1024),
         HttpResult::ConnectionError, 200, "", "took longer than", nullptr},
        {"a refused connection", "http://127.0.0.1:1/", usual, HttpResult::ConnectionError, 0, "",
         "could not fetch", nullptr},
        {"an address that is not http or https is not fetched", "file:///etc/passwd", usual,
         HttpResult::ConnectionError, 0, "", "only http and https", nullptr},
    };
    run->started = emscripten_get_now();
    for (Case& c : run->cases) c.request = run->client.Get(c.url, c.options);
    {
        engine::HttpClient doomed;
        run->abandoned = doomed.Get(base + "/silent");
    }
    emscripten_set_main_loop_arg(Step, run, 0, false);
    return 0;
}
