/*
 * Drives the connectivity watcher with scripted web answers and counts both its announcements and
 * its probes. The watcher probes at once when it starts and then waits six seconds of game time
 * between probes, so the tests switch the first site on or off and run the harness for slightly
 * more than one wait. Watch records each announcement along with the state the watcher reported at
 * that moment, so order and timing can be checked together.
 */
#include "services/InternetConnectivityManager.h"

#include "core/util/Utils.h"
#include "platform/net/RecordingWebClient.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Settings.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::InternetConnectivityManager;

// The watcher on the harness's scripted web recorder: the first probe address answers or not.
struct Watch {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    plat::RecordingWebClient& web = e.system<plat::WebService>().useClient<plat::RecordingWebClient>();
    // Read from the same setting that holds the probe addresses, so the tests follow the list when
    // it changes; they need at least three entries.
    const std::vector<std::string> sites =
        e.system<plat::Settings>().getStringList(game::Utils::kProbeAddressesSetting);
    InternetConnectivityManager* watcher = nullptr;
    std::vector<bool> events;
    std::vector<bool> stateSeenInEvent;

    // Just the first address is scripted, and its answer alone decides whether a probe succeeds.
    void online() { web.respondOk(sites.at(0)); }
    void offline() { web.failTransport(sites.at(0)); }
    void start() {
        watcher = &e.createObject("InternetConnectivityManager").addComponent<InternetConnectivityManager>();
        watcher->OnConnectedToInternet += [this](bool connected) {
            events.push_back(connected);
            // Read inside the handler, because a listener may ask the watcher for its state there
            // and must get the new value, not the old one.
            stateSeenInEvent.push_back(watcher->IsConnected());
        };
    }
    int probesOf(const std::string& site) const {
        int n = 0;
        for (const auto& r : web.requests()) {
            n += r == site ? 1 : 0;
        }
        return n;
    }
};

TEST(InternetConnectivityManagerTest, OnlyChangesAreAnnouncedWithTheStateAlreadySet) {
    Watch w;
    w.offline();
    w.start();
    w.h.runFor(20.0f);
    EXPECT_TRUE(w.events.empty()); // offline from the start is no change
    EXPECT_FALSE(w.watcher->IsConnected());
    // Probes fall at about 0, 6, 12 and 18 seconds, so 20 seconds hold at least three. The third
    // site is looked at because it is reached only when the ones before it have failed.
    EXPECT_GE(w.probesOf(w.sites[2]), 3); // every site tried on each failed probe

    w.online();
    // One wait plus half a second, enough for a single probe to notice the change wherever in its
    // wait the watcher was.
    w.h.runFor(6.5f);
    EXPECT_EQ(w.events, (std::vector<bool>{true}));
    EXPECT_TRUE(w.watcher->IsConnected());
    w.h.runFor(20.0f);
    EXPECT_EQ(w.events.size(), 1u); // steady: nothing more

    w.offline();
    w.h.runFor(6.5f);
    w.online();
    w.h.runFor(6.5f);
    EXPECT_EQ(w.events, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(w.stateSeenInEvent, w.events);
}

TEST(InternetConnectivityManagerTest, ProbesWaitSixSecondsOfGameTimeAndStopAtTimeScaleZero) {
    Watch w;
    w.online();
    w.start();
    w.h.step(3);
    EXPECT_EQ(w.probesOf(w.sites[0]), 1);
    EXPECT_EQ(w.events, (std::vector<bool>{true}));
    // Just under the six seconds; the 0.4 seconds further down carry the total past it, which
    // brackets the wait from both sides.
    w.h.runFor(5.8f);
    EXPECT_EQ(w.probesOf(w.sites[0]), 1);
    w.h.runFor(0.4f);
    EXPECT_EQ(w.probesOf(w.sites[0]), 2);

    w.e.time().setTimeScale(0.0f);
    // 1800 frames, time for several probes at normal speed, yet the count stays at 2 because game
    // time stands still.
    w.h.step(60 * 30);
    EXPECT_EQ(w.probesOf(w.sites[0]), 2);
    w.e.time().setTimeScale(1.0f);
    w.h.runFor(6.5f);
    EXPECT_EQ(w.probesOf(w.sites[0]), 3);
}

TEST(InternetConnectivityManagerTest, OneWatcherServesTheRunAcrossSceneLoads) {
    Watch w;
    w.online();
    w.start();
    w.h.step(3);
    w.e.createObject("Second").addComponent<InternetConnectivityManager>();
    w.h.step();
    EXPECT_EQ(w.e.findObjectsOfType<InternetConnectivityManager>().size(), 1u);
    EXPECT_EQ(InternetConnectivityManager::shared(), w.watcher);

    w.e.scenes().registerScene("Other", [](plat::Engine&) {});
    w.e.scenes().loadScene("Other");
    w.h.step(2);
    EXPECT_EQ(InternetConnectivityManager::shared(), w.watcher);
    w.h.runFor(6.5f);
    // One probe at the start and one after the wait; a watcher started afresh by the scene load
    // would have added another.
    EXPECT_EQ(w.probesOf(w.sites[0]), 2); // the watch goes on
}

} // namespace
