/*
 * Checks the single hint given for joining the social page, and separately how the social SDK is
 * started. The reward rests on two stored preferences: a tap on the join button sets JOIN_PRESSED,
 * and giving the hint sets HINT_RECEIVED. Coming back from a pause or loading the main scene pays
 * the hint when the first is set and the second is not. The SDK tests need no map and run on a
 * bare engine.
 */
#include "app/GameInitialization.h"
#include "core/progress/ResourceManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/SocialSdk.h"
#include "services/FacebookInitializer.h"
#include "services/GameplayStatsController.h"
#include "services/GooglePlayServicesController.h"
#include "services/SocialNetworkManager.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/FacebookTest.h"
#include "ui/map/MapScreenFixture.h"

#include <string>
#include <vector>

namespace {

using game::FacebookTest;
using game::PlayerPrefs;
using game::ResourceManager;

class JoinRewardTest : public test::MapScreenFixture {
protected:
    // Looks for the button under the map menu, so the map has to be open first.
    void tapJoin() {
        plat::GameObject* join = findIn(menu->gameObject(), "JoinButton");
        ASSERT_NE(join, nullptr);
        tapObject(*join);
        h.step();
    }
    std::string socialPage() { return e.system<plat::Settings>().getString("links.socialPage"); }
};

TEST_F(JoinRewardTest, TheMainSceneCarriesTheServiceHubs) {
    EXPECT_NE(game::SocialNetworkManager::Instance(), nullptr);
    EXPECT_NE(game::GooglePlayServicesController::Instance(), nullptr);
    EXPECT_NE(game::GameplayStatsController::Instance(), nullptr);
}

TEST_F(JoinRewardTest, JoiningOpensThePageAndComingBackGivesOneHintOnce) {
    open(game::MapType::MapDefault);
    EXPECT_SCREEN_OK(h);
    const int before = ResourceManager::shared().HintsCount();
    tapJoin();
    EXPECT_EQ(opener.opened(), std::vector<std::string>{socialPage()});
    EXPECT_EQ(PlayerPrefs::GetInt(FacebookTest::JOIN_PRESSED), 1);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), before);

    // The hint count is read without a step in between, so the reward has to be given within the
    // resume call itself.
    e.pause(true); // off to the page
    e.pause(false);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), before + 1);
    EXPECT_EQ(PlayerPrefs::GetInt(FacebookTest::HINT_RECEIVED), 1);

    h.runFor(2.0f); // the hint effect rises and waits for a touch
    // The touch lets the hint effect finish, and the wait clears it away before the button is
    // tapped again.
    tap({640.0f, 360.0f});
    h.runFor(4.0f);
    tapJoin();
    e.pause(true);
    e.pause(false);
    // The second join still opens the page, while the stored HINT_RECEIVED keeps the count at one
    // more than before.
    EXPECT_EQ(opener.opened().size(), 2u);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), before + 1);
}

TEST_F(JoinRewardTest, AJoinWithoutComingBackIsRewardedAtTheNextStart) {
    // Stands for a player who tapped join and left without returning: the press is stored, the
    // reward is not.
    PlayerPrefs::SetInt(FacebookTest::JOIN_PRESSED, 1);
    const int before = ResourceManager::shared().HintsCount();
    e.scenes().loadScene(game::GameInitialization::kMainScene);
    ASSERT_TRUE(h.runUntil([] { return PlayerPrefs::HasKey(FacebookTest::HINT_RECEIVED); }, 120));
    EXPECT_EQ(ResourceManager::shared().HintsCount(), before + 1);
    // A further load finds HINT_RECEIVED set and must add nothing.
    e.scenes().loadScene(game::GameInitialization::kMainScene);
    h.step(30);
    EXPECT_EQ(ResourceManager::shared().HintsCount(), before + 1);
}

} // namespace

namespace {

TEST(FacebookInitializerTest, TheSdkStartsOnceAndItsScreenStopsTheGamesTime) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    auto& sdk = e.system<plat::SocialSdk>();
    e.createObject("Social").addComponent<game::FacebookInitializer>();
    EXPECT_EQ(sdk.activations(), 0); // the answer comes on a later frame
    h.step(2);
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(sdk.activations(), 1);
    sdk.showOwnScreen(true);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0.0f);
    sdk.showOwnScreen(false);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    // No step follows, so this activation happens while the component is being added, unlike the
    // first one.
    e.createObject("Again").addComponent<game::FacebookInitializer>(); // already started: activates
    EXPECT_EQ(sdk.activations(), 2);
}

TEST(FacebookInitializerTest, AFailedStartIsLoggedAndNotActivated) {
    test::GameHarness h;
    auto& sdk = h.engine().system<plat::SocialSdk>();
    // Set before the component exists, because adding it begins the start-up.
    sdk.setInitialises(false);
    // Clears older lines so that the failure message found below comes from this start.
    plat::Log::clearRecent();
    h.engine().createObject("Social").addComponent<game::FacebookInitializer>();
    h.step(2);
    EXPECT_EQ(sdk.activations(), 0);
    EXPECT_TRUE(plat::Log::contains("Failed to Initialize the Facebook SDK"));
}

} // namespace
