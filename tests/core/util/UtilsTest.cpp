/*
 * Checks the clock texts, the connectivity probe and the asset availability check of Utils. The
 * formatting tests are plain tables. The probe tests start a task, step the harness until the task
 * is done and only then read its result. One fixture installs a recording client with scripted
 * answers and looks at which sites were asked and in what order; the other uses the curl client
 * against loopback servers, for real transfers and timeouts. Answers and setting overrides have to
 * be in place before the task starts.
 */
#include "core/util/Utils.h"

#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/sdk/Settings.h"
#include "support/Harness.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using game::Utils;
using test::LoopbackHttpServer;

TEST(UtilsFormat, SecondsToClockText) {
    struct Case {
        int seconds;
        bool hours;
        bool minutes;
        const char* text;
    };
    // With hours off, 65 gives 01:05 whichever way the minutes flag stands, and whole hours are
    // dropped, so 3600 gives 00:00. With hours on and minutes off only the seconds part is left:
    // 3725 is 1 h 2 min 5 s and gives 05. Hours may grow past two digits, as 360000 shows.
    const std::vector<Case> cases = {
        {65, false, false, "01:05"},       {65, false, true, "01:05"},      {3725, true, true, "01:02:05"},
        {40000, true, true, "11:06:40"},   {0, false, false, "00:00"},      {0, true, true, "00:00:00"},
        {35999, true, true, "09:59:59"},   {36000, true, true, "10:00:00"}, {3725, true, false, "05"},
        {59, false, false, "00:59"},       {600, false, false, "10:00"},    {599, false, false, "09:59"},
        {3600, false, false, "00:00"},     {9, true, false, "09"},          {10, true, false, "10"},
        {360000, true, true, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ConvertSecondsToHumanReadableTime(c.seconds, c.hours, c.minutes), c.text)
            << c.seconds << " hours " << c.hours << " minutes " << c.minutes;
    }
}

TEST(UtilsFormat, TimeSpanToClockText) {
    struct Case {
        plat::TimeSpan span;
        const char* text;
    };
    // Days appear only when they are not zero, while hours are shown even at 00. Part seconds are
    // cut off, not rounded: 59999 ms gives 00:00:59.
    const std::vector<Case> cases = {
        {plat::TimeSpan(2, 3, 4, 5), "02:03:04:05"},
        {plat::TimeSpan(0, 3, 4, 5), "03:04:05"},
        {plat::TimeSpan(12, 0, 0, 0), "12:00:00:00"},
        {plat::TimeSpan(), "00:00:00"},
        {plat::TimeSpan(0, 23, 59, 59), "23:59:59"},
        {plat::TimeSpan(1, 0, 0, 0), "01:00:00:00"},
        {plat::TimeSpan(0, 0, 0, 45), "00:00:45"},
        {plat::TimeSpan(120, 10, 10, 10), "120:10:10:10"},
        {plat::TimeSpan::fromMilliseconds(59999), "00:00:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ConvertTimeSpanToHumanReadableTime(c.span), c.text) << c.text;
    }
}

// The probe through the scripted web recorder of the game harness.
class ProbeTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    // Members are initialised in declaration order, so the engine exists before the client is
    // replaced and the settings are read.
    plat::RecordingWebClient& web = e.system<plat::WebService>().useClient<plat::RecordingWebClient>();
    const std::vector<std::string> sites =
        e.system<plat::Settings>().getStringList(Utils::kProbeAddressesSetting);

    // Emptied so that a log check can only match lines written by the running test.
    void SetUp() override { plat::Log::clearRecent(); }
    template <class T>
    bool finish(const plat::Task<T>& task) {
        return h.runUntil([&] { return task.isDone(); }, 60);
    }
};

// The other tests index sites 0 to 2 and expect exactly three requests when nothing answers, so a
// changed list should show up here first.
TEST_F(ProbeTest, TheSettingsHoldThreeSites) {
    ASSERT_EQ(sites.size(), 3u);
}

// The third site would answer too, so it is the request list, not the result, that proves the
// probe stopped after the second.
TEST_F(ProbeTest, TheFirstSuccessEndsTheProbe) {
    web.failTransport(sites[0]);
    web.respondOk(sites[1]);
    web.respondOk(sites[2]);
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_TRUE(task.result());
    EXPECT_EQ(web.requests(), (std::vector<std::string>{sites[0], sites[1]}));
}

// Neither an exception nor a 503 answer may end the probe or fault its task. Both are used up
// before the third site succeeds, hence three requests.
TEST_F(ProbeTest, AThrowingRequestIsLoggedAndTheNextSiteTried) {
    web.throwOn(sites[0], "socket exploded");
    web.respond(sites[1], plat::WebResponse{false, 503, "busy", "HTTP 503"});
    web.respondOk(sites[2]);
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_TRUE(task.result());
    EXPECT_TRUE(plat::Log::contains("Web request error: socket exploded"));
    EXPECT_EQ(web.requests().size(), 3u);
}

// No answer is scripted here, which the probe takes as being offline. The requests must match the
// settings in order as well as in number.
TEST_F(ProbeTest, OfflineAnswersFalseAfterThreeRequests) {
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_FALSE(task.result());
    EXPECT_EQ(web.requests(), sites);
}

TEST_F(ProbeTest, AnAssetAlreadyHereNeedsNoNetwork) {
    auto& store = e.system<plat::AssetStore>();
    store.registerPrefab("Backyard",
                         [](plat::Engine& en) -> plat::GameObject& { return en.createObject("B"); });
    // No download size is scripted for this key, so the answer is true without a single request.
    auto task = Utils::CanLoadAddressable("Backyard");
    ASSERT_TRUE(finish(task));
    EXPECT_TRUE(task.result());
    EXPECT_TRUE(web.requests().empty());
}

TEST_F(ProbeTest, AnAssetToDownloadAsksTheNetwork) {
    auto& store = e.system<plat::AssetStore>();
    store.registerPrefab("Backyard",
                         [](plat::Engine& en) -> plat::GameObject& { return en.createObject("B"); });
    // A size above zero sends the check on to the probe. With nothing scripted to answer, it asks
    // all three sites and gives false.
    store.scriptDownloadSize("Backyard", 5 * 1024 * 1024);
    auto offline = Utils::CanLoadAddressable("Backyard");
    ASSERT_TRUE(finish(offline));
    EXPECT_FALSE(offline.result());
    EXPECT_EQ(web.requests().size(), 3u);

    // Forgets the three offline requests, so the count of one below belongs to the second check
    // alone.
    web.clearRequests();
    web.respondOk(sites[0]);
    auto online = Utils::CanLoadAddressable("Backyard");
    ASSERT_TRUE(finish(online));
    EXPECT_TRUE(online.result());
    EXPECT_EQ(web.requests().size(), 1u);
}

TEST_F(ProbeTest, AFailedSizeQueryReachesTheCaller) {
    auto& store = e.system<plat::AssetStore>();
    store.registerPrefab("Backyard",
                         [](plat::Engine& en) -> plat::GameObject& { return en.createObject("B"); });
    store.scriptSizeQueryFailure("Backyard", "catalogue unreachable");
    // A failing size query and a key that was never registered end alike: the task is done but
    // faulted, and reading its result throws. The error is not turned into false, and no site is
    // asked.
    for (const char* key : {"Backyard", "NoSuchKey"}) {
        auto task = Utils::CanLoadAddressable(key);
        ASSERT_TRUE(finish(task));
        EXPECT_TRUE(task.isFaulted()) << key;
        EXPECT_THROW(task.result(), std::exception) << key;
    }
    EXPECT_TRUE(web.requests().empty());
}

// The probe with the real web client against servers on this machine.
class LoopbackProbeTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    // Owned by the fixture so the servers outlive the task under test; as the last member they are
    // destroyed before the harness.
    std::vector<std::unique_ptr<LoopbackHttpServer>> servers;

    // Starts one server per mode; their order here is the order in which the probe asks them.
    void useServers(const std::vector<LoopbackHttpServer::Mode>& modes, double timeoutSeconds = 5.0) {
        nlohmann::ordered_json addresses = nlohmann::ordered_json::array();
        for (auto mode : modes) {
            servers.push_back(std::make_unique<LoopbackHttpServer>(mode));
            addresses.push_back(servers.back()->url("/"));
        }
        auto& settings = e.system<plat::Settings>();
        settings.setOverride(Utils::kProbeAddressesSetting, addresses);
        settings.setOverride("web.timeoutSeconds", timeoutSeconds);
        // Has to come after the overrides, because the client's options are taken from the
        // settings at this moment.
        e.system<plat::WebService>().useClient<plat::CurlWebClient>(
            e.tasks(), plat::CurlWebClient::Options::fromSettings(settings));
    }
    bool finish(const plat::Task<bool>& task) {
        // Real transfers finish on another thread: step frames (never sleeping) until done.
        return h.runUntil(
            [&] {
                // Gives the transfer thread a chance to run. Steps pass far faster than real
                // transfers, which is why the limit is so large.
                std::this_thread::yield();
                return task.isDone();
            },
            20'000'000);
    }
    std::vector<std::size_t> requestCounts() const {
        std::vector<std::size_t> out;
        for (const auto& s : servers) {
            out.push_back(s->requests().size());
        }
        return out;
    }
};

TEST_F(LoopbackProbeTest, TheFirstAnsweringServerEndsTheProbe) {
    using M = LoopbackHttpServer::Mode;
    // A server error is an answer but no success, so the first server costs one request and the
    // probe moves on. The zero for the third shows that it stopped at the second.
    useServers({M::ServerError, M::Ok, M::Ok});
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_TRUE(task.result());
    EXPECT_EQ(requestCounts(), (std::vector<std::size_t>{1, 1, 0}));
}

TEST_F(LoopbackProbeTest, ThreeFailingServersGiveFalse) {
    using M = LoopbackHttpServer::Mode;
    useServers({M::ServerError, M::ServerError, M::ServerError});
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_FALSE(task.result());
    // One request each: a failed server is not asked again.
    EXPECT_EQ(requestCounts(), (std::vector<std::size_t>{1, 1, 1}));
}

TEST_F(LoopbackProbeTest, SilentServersTimeOut) {
    using M = LoopbackHttpServer::Mode;
    // The servers are asked in turn, so three limits of 0.2 s add up to about 0.6 s of real time.
    useServers({M::Hang, M::Hang, M::Hang}, 0.2);
    auto task = Utils::CheckInternetConnectionAsync();
    ASSERT_TRUE(finish(task));
    EXPECT_FALSE(task.result());
}

} // namespace
