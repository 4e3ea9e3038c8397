/*
 * Runs the HTTP client against scripted servers on the loopback address and checks the result
 * kind, status, error text and body that each request ends with. The fixture tests go through one
 * helper that starts a GET, blocks until the client's started requests have ended and hands back
 * the response. The last two tests go through a whole engine instead: a coroutine polls the
 * request, and the frame in which it sees the end is compared with the engine's frame count, with
 * and without frames that wait for requests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SelfSignedTlsServer.h"
#include "engine/core/Continuations.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "support/HttpTestServer.h"

namespace engine {
namespace {

using testsupport::HttpTestServer;
using Reply = HttpTestServer::Reply;

// The test server is on the loopback address: a proxy set in the environment must not be used for it.
void BypassProxies() {
    ::setenv("no_proxy", "127.0.0.1", 1);
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { BypassProxies(); }

    // Starts a GET and waits for it to end.
    const HttpResponse& Fetch(const std::string& url, const HttpOptions& options = {}) {
        // The returned reference points into the request that last_ keeps alive. The next Fetch
        // replaces last_, so a test must finish with one response before it fetches another.
        last_ = client.Get(url, options);
        client.WaitForStarted();
        EXPECT_TRUE(last_->isDone());
        return last_->response();
    }
    static std::string Text(const HttpResponse& r) { return {r.body.begin(), r.body.end()}; }

    HttpTestServer server;
    HttpClient client;
    std::shared_ptr<const HttpRequest> last_;
};

TEST_F(HttpClientTest, GetsTheBodyByteForByte) {
    // The explicit length of 13 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "PNG". With the filler the body is 100013 bytes long.
    std::string bytes("PNG\0\x01\xFF\r\n tail", 13);
    bytes += std::string(100000, 'x');
    server.Route("/icon", Reply(200, bytes));
    const HttpResponse& r = Fetch(server.url("/icon"));
    EXPECT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(Text(r), bytes);
    EXPECT_EQ(r.error, "");
}

TEST_F(HttpClientTest, ErrorStatusesRefusedConnectionsAndTimeOutsAreErrorsWithTheirText) {
    server.Route("/slow", Reply(200, "late").Delay(3000));
    HttpOptions quick;
    quick.timeout = 0.3;
    struct Case {
        const char* what;
        std::string url;
        HttpResult result;
        // Stays 0 in the cases where no HTTP status line was received.
        long status;
        std::string errorPart;
    };
    const Case cases[] = {
        {"an HTTP error status", server.url("/missing"), HttpResult::ProtocolError, 404,
         "HTTP/1.1 404 Not Found"},
        {"a refused connection", "http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/",
         HttpResult::ConnectionError, 0, "127.0.0.1"},
        {"a server slower than the time-out", server.url("/slow"), HttpResult::ConnectionError, 0,
         "timed out"},
    };
    // All the cases share the short time-out; only the route with the long delay is meant to run
    // into it.
    for (const Case& c : cases) {
        const HttpResponse& r = Fetch(c.url, quick);
        EXPECT_EQ(r.result, c.result) << c.what << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.what << ": " << r.error;
    }
}

// The limit is inclusive: with 1000 allowed, a declared body of 1001 bytes and an undeclared one
// of 5000 fail, while an undeclared one of exactly 1000 succeeds. A refused body leaves nothing
// behind, not even the part below the limit.
TEST_F(HttpClientTest, ABodyOverTheLimitIsRefusedWhetherItsLengthIsDeclaredOrNot) {
    HttpOptions small;
    small.maxBodyBytes = 1000;
    server.Route("/declared", Reply(200, std::string(1001, 'a')));
    server.Route("/chunked", Reply(200, std::string(5000, 'b')).Chunked(600));
    server.Route("/exact", Reply(200, std::string(1000, 'c')).Chunked(300));
    for (const char* path : {"/declared", "/chunked"}) {
        const HttpResponse& r = Fetch(server.url(path), small);
        EXPECT_EQ(r.result, HttpResult::DataProcessingError) << path;
        EXPECT_EQ(r.error, "the response body is larger than 1000 bytes") << path;
        EXPECT_TRUE(r.body.empty()) << path;
    }
    const HttpResponse& exact = Fetch(server.url("/exact"), small);
    EXPECT_EQ(exact.result, HttpResult::Success) << exact.error;
    EXPECT_EQ(exact.body.size(), 1000u);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetchedAndRedirectedTo) {
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "javascript:1",
                            "http://127.0.0.1/a b", ""}) {
        // The address with a space has an accepted scheme but is turned down with the same text as
        // the foreign schemes. The message ends with the address exactly as it was given.
        const HttpResponse& r = Fetch(url);
        EXPECT_EQ(r.result, HttpResult::ConnectionError) << url;
        EXPECT_EQ(r.error, "only http and https addresses are fetched: " + url);
    }
    EXPECT_EQ(client.runningCount(), 0u) << "refused addresses start no worker";

    server.Route("/final", Reply(200, "arrived"));
    // A relative target is resolved against the address that sent it, so this one leads back to
    // the same server.
    server.Route("/to-http", Reply(302).Header("Location", "/final"));
    server.Route("/to-file", Reply(302).Header("Location", "file:///etc/passwd"));
    server.Route("/to-ftp", Reply(301).Header("Location", "ftp://127.0.0.1/x"));
    const HttpResponse& followed = Fetch(server.url("/to-http"));
    EXPECT_EQ(followed.result, HttpResult::Success) << followed.error;
    EXPECT_EQ(Text(followed), "arrived");
    // The scheme rule holds for each hop, not just for the first address: these redirects end as
    // connection errors, and the body stays empty.
    for (const char* path : {"/to-file", "/to-ftp"}) {
        const HttpResponse& r = Fetch(server.url(path));
        EXPECT_EQ(r.result, HttpResult::ConnectionError) << path;
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

TEST_F(HttpClientTest, AServerWhoseCertificateCannotBeVerifiedIsRefused) {
    testsupport::SelfSignedTlsServer tls;
    const HttpResponse& r = Fetch(tls.url());
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_FALSE(tls.served()) << "no request went over the unverified connection";
    // Plain HTTP where TLS was asked for fails as well.
    EXPECT_EQ(Fetch("https://127.0.0.1:" + std::to_string(server.port()) + "/").result,
              HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsRequestsStillRunning) {
    server.Route("/hang", Reply(200, "never").Delay(20000));
    // Declared outside the block so that the request outlives its client, and its response can
    // still be read after the client is gone.
    std::shared_ptr<const HttpRequest> request;
    {
        HttpClient shortLived;
        request = shortLived.Get(server.url("/hang"));
    }
    // Nothing waits for the request here, so the client's destructor itself has to bring it to an
    // end. The assertion stops the test before it reads the response of an unfinished request.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->response().result, HttpResult::ConnectionError);
}

// A continuation that polls a request once a frame and records the frame its result arrived in.
Coroutine Poll(std::shared_ptr<const HttpRequest> request, int64_t& arrivedFrame) {
    while (!request->isDone()) co_yield WaitForSeconds{0, true};
    // Read in the same resumption that found the request done, so it names the frame of delivery
    // and not the moment the reply came in.
    arrivedFrame = Time::Current().frameCount();
}

TEST(HttpClientFrameTest, AWaitingFrameDeliversTheResultInTheFrameAfterItsRequestStarted) {
    BypassProxies();
    HttpTestServer server;
    server.Route("/late", Reply(200, "done").Delay(150));
    Engine engine;
    engine.net().SetFrameWaitsForRequests(true);
    GameObject& host = engine.scene().CreateGameObject("host");
    engine.RunFrame(1.0 / 60);
    int64_t arrived = -1;
    auto request = engine.net().Get(server.url("/late"));
    engine.continuations().Start(host, Poll(request, arrived));
    // Taken after the request was made and before the next frame. That frame has to hold until the
    // delayed reply is in and then resume the poll, which gives started + 1; a frame that did not
    // wait would leave arrived at -1.
    const int64_t started = engine.time().frameCount();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(arrived, started + 1);
    EXPECT_EQ(request->response().result, HttpResult::Success);
}

TEST(HttpClientFrameTest, WithoutWaitingAFrameDoesNotBlockOnARequest) {
    BypassProxies();
    HttpTestServer server;
    server.Route("/late", Reply(200, "done").Delay(500));
    Engine engine;
    GameObject& host = engine.scene().CreateGameObject("host");
    int64_t arrived = -1;
    auto request = engine.net().Get(server.url("/late"));
    engine.continuations().Start(host, Poll(request, arrived));
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(request->isDone()) << "the frame returned while the server was still waiting";
    // Blocks outside any frame until the reply is in, so the next frame's poll is sure to find the
    // request done.
    engine.net().WaitForStarted();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(arrived, engine.time().frameCount());
}

}  // namespace
}  // namespace engine
