/*
 * Tests the web clients and the service that holds one of them. The curl client transfers on
 * another thread, against small loopback servers, and its answer reaches the task through the main
 * loop, so a test has to keep stepping frames while it waits. Three outcomes are kept apart: a
 * successful answer, an answer with success false for a bad status or a failed transfer, and a
 * faulted task for an address that is refused. The scripted recorder is held to the same contract,
 * which lets it replace the real client in the service.
 */
#include "BuildPaths.h"
#include "platform/log/Log.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/routine/Task.h"
#include "platform/sdk/Settings.h"
#include "support/Harness.h"
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using test::LoopbackHttpServer;

// Real transfers finish on another thread: step frames (no sleeping) until the task is done.
constexpr int kFrameLimit = 20'000'000;

// The harness supplies the engine whose task queue the clients report to. The settings object here
// stands alone and is not one of that engine's systems.
class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::clearRecent(); }

    // Waiting without stepping would never end, because the answer is delivered by a frame. The
    // yield gives the transfer thread a chance to run between frames. Callers assert on the return
    // value so that result() is not read from an unfinished task when the frame limit is reached.
    bool stepUntilDone(const plat::Task<plat::WebResponse>& task) {
        return h.runUntil(
            [&] {
                std::this_thread::yield();
                return task.isDone();
            },
            kFrameLimit);
    }
    // The value goes in through the settings key, so the tests use the same reading code as a
    // configured game. The override stays in the fixture's settings for the rest of the test.
    plat::CurlWebClient::Options options(double timeoutSeconds) {
        settings.setOverride("web.timeoutSeconds", timeoutSeconds);
        return plat::CurlWebClient::Options::fromSettings(settings);
    }

    test::Harness h;
    plat::Settings settings = plat::Settings::load(GAME_ASSETS_DIR);
};

TEST_F(WebClientTest, SuccessCompletesOnALaterFrameWithStatusAndBody) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Ok, "pong");
    plat::CurlWebClient client(h.engine().tasks());
    // With no options given, the client uses the default of ten seconds.
    EXPECT_EQ(client.options().timeoutSeconds, 10.0);
    auto task = client.get(server.url("/probe"));
    EXPECT_FALSE(task.isDone()); // never inside the call: the answer comes through the main loop
    ASSERT_TRUE(stepUntilDone(task));
    const auto& r = task.result();
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "pong");
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"GET /probe HTTP/1.1"}));
}

TEST_F(WebClientTest, FailingStatusIsNotASuccessButKeepsTheBody) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::ServerError, "broken");
    plat::CurlWebClient client(h.engine().tasks());
    auto task = client.get(server.url());
    ASSERT_TRUE(stepUntilDone(task));
    const auto& r = task.result();
    EXPECT_FALSE(r.success);
    // The real status and body survive, which tells a server's refusal from a failed transfer,
    // where the status is 0.
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "broken");
    EXPECT_EQ(r.error, "HTTP 500");
}

TEST_F(WebClientTest, SilentServerTimesOutAsAFailure) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Hang);
    // A fifth of a second replaces the default ten, so the silent server does not hold up the test
    // run.
    plat::CurlWebClient client(h.engine().tasks(), options(0.2));
    EXPECT_EQ(client.options().timeoutSeconds, 0.2);
    auto task = client.get(server.url());
    ASSERT_TRUE(stepUntilDone(task));
    const auto& r = task.result();
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(WebClientTest, NobodyListeningIsATransportFailure) {
    // A bound socket that never listens: the port refuses connections and nobody else can take it.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    // The zeroed port asks the system to choose a free one at bind; getsockname then reads the
    // choice back for the address.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // The length goes in as the size of the buffer and comes back as the size of the address
    // written.
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    plat::CurlWebClient client(h.engine().tasks(), options(2.0));
    auto task = client.get(url);
    ASSERT_TRUE(stepUntilDone(task));
    // A failed transfer is still an answer: the task ends normally and carries success false,
    // whereas a refused address faults the task.
    EXPECT_FALSE(task.isFaulted());
    EXPECT_FALSE(task.result().success);
    EXPECT_EQ(task.result().status, 0);
    EXPECT_FALSE(task.result().error.empty());
    ::close(fd);
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
    plat::CurlWebClient curl(h.engine().tasks());
    plat::RecordingWebClient recorder;
    // Both clients go through the base class, so a rule added to one and forgotten in the other
    // shows up here.
    for (plat::WebClient* client :
         {static_cast<plat::WebClient*>(&curl), static_cast<plat::WebClient*>(&recorder)}) {
        for (const char* url :
             {"ftp://example.com/", "file:///etc/passwd", "javascript:alert(1)", "", "http://",
              "https:///path", "https://exa mple.com/", "example.com", "gopher://x"}) {
            plat::Log::clearRecent();
            auto task = client->get(url);
            // The fault is there straight after the call, with no frame stepped.
            ASSERT_TRUE(task.isFaulted()) << url;
            // Reading the result of a faulted task throws the stored exception.
            EXPECT_THROW(task.result(), std::invalid_argument) << url;
            EXPECT_TRUE(plat::Log::contains("refused")) << url;
        }
    }
    // A refused address must not count as a request that was made.
    EXPECT_TRUE(recorder.requests().empty());
    // Scheme case does not matter.
    plat::Log::clearRecent();
    auto task = recorder.get("HTTPS://Example.COM/");
    EXPECT_FALSE(task.isFaulted());
}

// The client is taken by reference and has to outlive the coroutine. The addresses are taken by
// value, so they live in the coroutine's own frame; a reference to the caller's temporary list
// would dangle after the first suspension.
plat::Task<std::vector<int>> fetchInOrder(plat::WebClient& client, std::vector<std::string> urls) {
    std::vector<int> statuses;
    for (const auto& url : urls) {
        // The next request is not made until this one is answered, so the statuses come out in the
        // order of the addresses.
        const plat::WebResponse r = co_await client.get(url);
        statuses.push_back(r.status);
    }
    co_return statuses;
}

TEST_F(WebClientTest, AwaitingCoroutineResumesOnTheMainThreadPerAnswer) {
    LoopbackHttpServer ok(LoopbackHttpServer::Mode::Ok);
    LoopbackHttpServer failing(LoopbackHttpServer::Mode::ServerError);
    plat::CurlWebClient client(h.engine().tasks());
    const auto mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    auto task = fetchInOrder(client, {ok.url("/a"), failing.url("/b"), ok.url("/c")});
    // The callback notes which thread finished the task, which must be the one stepping the frames
    // and not the transfer thread.
    task.then([&] { resumedOn = std::this_thread::get_id(); });
    ASSERT_TRUE(h.runUntil(
        [&] {
            std::this_thread::yield();
            return task.isDone();
        },
        kFrameLimit));
    // The 500 in the middle does not stop the loop, because a failing status is returned and not
    // thrown.
    EXPECT_EQ(task.result(), (std::vector<int>{200, 500, 200}));
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_EQ(ok.requests().size(), 2u);
}

TEST(WebShutdownTest, EngineShutdownJoinsAWorkerStuckOnASilentServer) {
    LoopbackHttpServer server(LoopbackHttpServer::Mode::Hang);
    // Declared outside the block so that the task outlives the engine and the client and can still
    // be asked about afterwards.
    plat::Task<plat::WebResponse> task;
    {
        test::Harness local;
        auto& web = plat::WebService::install(local.engine());
        task = web.get(server.url());
        // Once the server has seen the request, the worker is known to be inside the transfer when
        // the harness is torn down. Without this wait the shutdown could come before the transfer
        // had begun.
        ASSERT_TRUE(local.runUntil(
            [&] {
                std::this_thread::yield();
                return !server.requests().empty();
            },
            kFrameLimit));
    } // ten seconds of time-out are not waited for
    // The transfer was abandoned, so the task got neither an answer nor a fault that would mark it
    // done.
    EXPECT_FALSE(task.isDone());
}

TEST_F(WebClientTest, ServiceTakesTheTimeOutFromSettingsAndCanBeReplaced) {
    // The service is handed nothing but the engine, so the settings must be one of its systems,
    // and the override is in place before install() builds the client.
    auto& s = h.engine().addSystem<plat::Settings>(plat::Settings::load(GAME_ASSETS_DIR));
    s.setOverride("web.timeoutSeconds", 3);
    auto& web = plat::WebService::install(h.engine());
    auto* curl = dynamic_cast<plat::CurlWebClient*>(&web.client());
    ASSERT_NE(curl, nullptr);
    EXPECT_EQ(curl->options().timeoutSeconds, 3.0);

    // From here on the curl pointer must not be used, since the client it points to has been
    // replaced.
    auto& fake = web.useClient<plat::RecordingWebClient>();
    fake.respondOk("https://example.com/", "hi");
    // Going through the current engine shows that game code reaches the replaced client too, not
    // just the holder of this reference.
    auto task = plat::Engine::current().system<plat::WebService>().get("https://example.com/");
    h.step();
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result().body, "hi");

    plat::Log::clearRecent();
    web.setClient(nullptr);
    EXPECT_TRUE(plat::Log::contains("turned away"));
    // A null client leaves the previous one in place, so the service still has a client to call.
    EXPECT_EQ(&web.client(), &fake);
}

TEST_F(WebClientTest, BadTimeOutSettingKeepsTheDefault) {
    // The values cover zero, a negative, text, a finite number far too large, infinity and
    // not-a-number. Each must leave a log line as well as the default.
    for (const auto& bad :
         {nlohmann::ordered_json(0), nlohmann::ordered_json(-4.0), nlohmann::ordered_json("ten"),
          nlohmann::ordered_json(1e300), nlohmann::ordered_json(std::numeric_limits<double>::infinity()),
          nlohmann::ordered_json(std::nan(""))}) {
        plat::Log::clearRecent();
        settings.setOverride("web.timeoutSeconds", bad);
        EXPECT_EQ(plat::CurlWebClient::Options::fromSettings(settings).timeoutSeconds, 10.0) << bad.dump();
        EXPECT_FALSE(plat::Log::recent().empty()) << bad.dump();
    }
}

TEST_F(WebClientTest, RecorderAnswersFromItsScriptOnALaterFrame) {
    plat::RecordingWebClient web;
    web.failTransport("https://example.com/", "Could not resolve host");
    web.respond("https://example.org/", plat::WebResponse{false, 503, "busy", "HTTP 503"});
    web.respondOk("https://www.example.com/", "up");
    web.throwOn("https://throws.example.com/", "socket exploded");
    web.neverAnswer("https://silent.example.com/");

    auto failed = web.get("https://example.com/");
    auto busy = web.get("https://example.org/");
    auto up = web.get("https://www.example.com/");
    auto thrown = web.get("https://throws.example.com/");
    auto silent = web.get("https://silent.example.com/");
    // An address with no script gets a failed answer on the next frame; it does not stay pending
    // like the one set to never answer.
    auto unscripted = web.get("https://elsewhere.example.org/");
    EXPECT_FALSE(failed.isDone());
    EXPECT_TRUE(thrown.isFaulted()); // a throwing request fails inside the call, as a real one would
    EXPECT_THROW(thrown.result(), std::runtime_error);
    h.step();
    EXPECT_EQ(failed.result().error, "Could not resolve host");
    EXPECT_EQ(busy.result().status, 503);
    EXPECT_TRUE(up.result().success);
    EXPECT_EQ(up.result().body, "up");
    EXPECT_FALSE(unscripted.result().success);
    EXPECT_FALSE(silent.isDone());
    // The unanswered request is held rather than lost, which lets the test release it later.
    EXPECT_EQ(web.heldCount(), 1u);
    h.step(100);
    EXPECT_FALSE(silent.isDone());
    // Releasing the held request still takes a frame to reach the task, as with the other answers.
    web.answerHeld(plat::WebResponse{true, 200, "late", {}});
    h.step();
    EXPECT_EQ(silent.result().body, "late");
    // The count includes the throwing request and the unscripted one: a request is noted whatever
    // becomes of it.
    EXPECT_EQ(web.requests().size(), 6u);
    EXPECT_EQ(web.requests().front(), "https://example.com/");
}

} // namespace

namespace {

TEST(WebServiceTest, DefaultServiceIsOfflineAndRecordsLinks) {
    test::Harness h;
    // The service is added directly and not through install(), so it keeps its built-in offline
    // client and recording opener.
    auto& web = h.engine().addSystem<plat::WebService>();
    auto task = web.get("https://example.com/");
    h.step();
    ASSERT_TRUE(task.isDone());
    EXPECT_FALSE(task.result().success);
    EXPECT_TRUE(web.openUrl("https://social.example.com/page"));
    EXPECT_FALSE(web.openUrl("file:///etc/passwd"));
    // The cast proves that no real browser opener is in place, and then gives access to what was
    // recorded.
    auto* recorder = dynamic_cast<plat::RecordingUrlOpener*>(&web.opener());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->opened(), (std::vector<std::string>{"https://social.example.com/page"}));
}

} // namespace
