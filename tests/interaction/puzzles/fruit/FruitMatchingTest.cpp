/*
 * Plays a fruit matching puzzle from the first tap to the win, with its hint, skip and restart,
 * and checks that completion is reported once. The fixture registers a prefab that builds the
 * table from a JSON layout, loads it through the asset store, listens for completion and starts
 * the game with it. Tests tap fruits by object name and look at the selection, glow, collider and
 * visibility of each. One flag, read during set-up, decides whether the strip with the hint, skip
 * and restart buttons is built too.
 */
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/puzzles/fruit/FruitMahjongControl.h"
#include "interaction/puzzles/fruit/MahjongFruit.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/FruitMahjongBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenManager.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/ScreenChecks.h"

#include <map>

namespace {

using game::FruitMahjongControl;
using game::MahjongFruit;

// Fruits match by group, and a group may have more than two. The names must be those of objects in
// the layout below, since they are used both to build the groups and to tap the fruits.
const std::vector<std::vector<std::string>> kGroups = {
    {"Apple1", "Apple2"}, {"Grapes1", "Grapes2", "Grapes3"}, {"Pear1", "Pear2"}};

// The fruits share one size, layer and order, so a test can expect "Items" again after a fruit has
// been deselected.
nlohmann::json fruit(double x, double y, const char* picture) {
    return {{"pos", {x, y}}, {"size", {1.0, 1.0}}, {"picture", picture}, {"layer", "Items"}, {"order", 2}};
}

// A kitchen table with the fruits spread over it, hosted by a plain location.
const nlohmann::json kLayout = {
    {"objects",
     {{"FruitTable", {{"pos", {0.0, 0.5}}, {"size", {8.0, 4.0}}}},
      {"Apple1", fruit(-3.0, 1.0, "🍎")},
      {"Grapes1", fruit(-1.5, 1.0, "🍇")},
      {"Pear1", fruit(0.0, 1.0, "🍐")},
      {"Grapes2", fruit(1.5, 1.0, "🍇")},
      {"Apple2", fruit(3.0, 1.0, "🍎")},
      {"Pear2", fruit(-2.25, -0.6, "🍐")},
      {"Grapes3", fruit(0.75, -0.6, "🍇")}}},
    {"background", {{"sky", {0.95, 0.9, 0.8, 1}}, {"ground", {0.7, 0.55, 0.4, 1}}, {"horizon", -1.5}}},
    {"sounds", {{"mahjongSelect", 0.3}, {"mahjongDisappear", 0.4}, {"mahjongIncorrect", 0.5}}},
    {"tunables", {{"mahjongOverlayPos", {0.0, -2.0}}}}};

// The same table for a host that asks for no overlay, and so names no place for one.
nlohmann::json layoutWithoutOverlay() {
    // Works on a copy, so the layout for the overlay keeps its tunables.
    nlohmann::json l = kLayout;
    l.erase("tunables");
    return l;
}

class FruitMatchingTest : public test::LocationRunFixture {
protected:
    test::ContentDriver play{h};
    // Empty until SetUp has loaded the prefab.
    plat::Handle<FruitMahjongControl> control;
    int completions = 0;
    // Must be set before SetUp runs; changing it in a test body has no effect.
    bool withOverlay = true;

    void SetUp() override {
        LocationRunFixture::SetUp();
        // Copied to a local so that the prefab's builder holds a plain value and not a pointer to
        // this fixture.
        const bool overlay = withOverlay;
        e.system<plat::AssetStore>().registerPrefab(
            "NY_Kitchen", [overlay](plat::Engine& en) -> plat::GameObject& {
                // Static, so the two layouts are parsed on the first build and outlive the builder
                // that reads them. Both are parsed whichever one is used.
                static const game::LocationLayout withStrip =
                    game::LocationLayout::fromJson(kLayout, "fruit_test");
                static const game::LocationLayout alone =
                    game::LocationLayout::fromJson(layoutWithoutOverlay(), "fruit_test_alone");
                game::LocationBuilder b(en, overlay ? withStrip : alone);
                plat::GameObject& root = b.root("NY_Kitchen");
                root.addComponent<test::TestLocation>().name = game::LocName::NY_Kitchen;
                // The object has to exist before the controller can be added to it by name.
                b.object("FruitTable");
                auto& c = b.add<FruitMahjongControl>("FruitTable");
                if (overlay) {
                    game::FruitMahjongBuilder::buildWithOverlay(b, c, kGroups, game::LocName::NY_Kitchen);
                } else {
                    game::FruitMahjongBuilder::build(b, c, kGroups);
                }
                return root;
            });
        // Kept apart from the pointer: a load that fails also calls back, with a null location,
        // and then the wait ends and the check below reports it.
        bool loaded = false;
        test::TestLocation* loc = nullptr;
        auto load = assets->LoadPrefab<test::TestLocation>("NY_Kitchen",
                                                           [&](test::TestLocation* l, std::exception_ptr) {
                                                               loc = l;
                                                               loaded = true;
                                                           });
        ASSERT_TRUE(h.runUntil([&] { return loaded; }, 120));
        ASSERT_NE(loc, nullptr);
        control = loc->gameObject().getComponentInChildren<FruitMahjongControl>(true);
        ASSERT_TRUE(control);
        // Added before the game starts, so no completion can be missed.
        control->OnMiniGameComplete.addListener([this] { ++completions; });
        gm->StartGame(game::MapType::MapXmas, loc);
        h.runFor(0.12f);
        ASSERT_TRUE(play.closeSpeech());
        h.runFor(kLastItemShow); // the empty goal's show in the bar is over
    }

    // Looks through the controller's own groups, not the scene, so a fruit that was built but
    // never grouped is not found. Empty entries are passed over, and an unknown name throws
    // because a reference has to be returned.
    MahjongFruit& fruitNamed(const std::string& name) const {
        for (const auto& group : control->FruitPairs()) {
            for (const auto& f : group.Pairs) {
                if (f && f->gameObject().name() == name) {
                    return *f;
                }
            }
        }
        throw std::runtime_error("no fruit " + name);
    }
    bool glowing(const std::string& name) const {
        // The glow object's own flag, which is independent of whether the fruit itself is shown.
        return fruitNamed(name)._fruitGlow->gameObject().activeSelf();
    }
    bool touchable(const std::string& name) const {
        auto* c = fruitNamed(name).gameObject().getComponent<plat::Collider2D>();
        // A fruit without a collider counts as untouchable.
        return c && c->enabled();
    }
    bool shown(const std::string& name) const { return fruitNamed(name).gameObject().activeSelf(); }
    // A press and release without the pause after it, to see what the same tap did.
    void quickTap(const std::string& name) {
        play.pointer().tapObject(name);
        // One frame is enough for the tap to be handled, but too short for a vanishing to finish.
        h.step();
    }
};

TEST_F(FruitMatchingTest, PlayedWithTheMouseToAWin) {
    EXPECT_SCREEN_OK(h);
    play.tap("Apple1");
    EXPECT_TRUE(fruitNamed("Apple1").Clicked());
    EXPECT_TRUE(glowing("Apple1"));
    // A selected fruit is lifted to the top layer, above its neighbours.
    EXPECT_EQ(fruitNamed("Apple1")._fruitSpriteRenderer->sortingLayerName(), "VeryTop");
    EXPECT_SCREEN_OK(h);

    // A fruit of another group: both are reset.
    play.tap("Pear1");
    EXPECT_FALSE(fruitNamed("Apple1").Clicked());
    EXPECT_FALSE(fruitNamed("Pear1").Clicked());
    EXPECT_FALSE(glowing("Pear1"));
    // The reset also puts the fruit back on the layer it came from.
    EXPECT_EQ(fruitNamed("Apple1")._fruitSpriteRenderer->sortingLayerName(), "Items");

    play.tap("Apple1");
    quickTap("Apple2");
    EXPECT_FALSE(touchable("Apple1")); // a vanishing fruit takes no tap
    EXPECT_FALSE(touchable("Apple2"));
    // The vanishing starts after a delay and then takes its own time; the extra 0.1 s clears the
    // last frame.
    h.runFor(FruitMahjongControl::COLLECT_DELAY + MahjongFruit::COLLECT_DURATION + 0.1f);
    EXPECT_FALSE(shown("Apple1"));
    EXPECT_FALSE(shown("Apple2"));

    // Taken in reverse to show that the order within a group does not matter.
    play.tap("Pear2");
    play.tap("Pear1");
    EXPECT_EQ(completions, 0);
    // Grapes need three. Two picks leave the group open, and a second tap on Grapes1 takes back
    // that fruit alone while Grapes3 stays selected.
    play.tap("Grapes3");
    play.tap("Grapes1");
    play.tap("Grapes1"); // deselected, and picked again
    EXPECT_FALSE(fruitNamed("Grapes1").Clicked());
    EXPECT_TRUE(fruitNamed("Grapes3").Clicked());
    play.tap("Grapes1");
    quickTap("Grapes2");
    EXPECT_EQ(completions, 1); // in the tap that starts the last group's vanishing
    // The win is reported while the last fruits are still on the table, so a listener must not
    // expect them gone.
    EXPECT_TRUE(shown("Grapes2"));
    EXPECT_TRUE(control->isSolved());
    h.runFor(1.0f);
    // The end of the vanishing must not report the win a second time.
    EXPECT_EQ(completions, 1);
    for (const auto& group : kGroups) {
        for (const auto& name : group) {
            EXPECT_FALSE(shown(name)) << name;
        }
    }
    EXPECT_SCREEN_OK(h);
}

// The skip arrives with a fruit selected and a hint running, and must cope with both.
TEST_F(FruitMatchingTest, SkipLeavesItSolvedOnce) {
    play.tap("Grapes1");
    control->ShowHint();
    control->SkipGame();
    // Reported inside SkipGame itself: no frame has run since the call.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(control->isSolved());
    control->SkipGame(); // pressed again during the vanishing
    h.runFor(1.0f);
    EXPECT_EQ(completions, 1);
    for (const auto& group : kGroups) {
        for (const auto& name : group) {
            EXPECT_FALSE(shown(name)) << name;
        }
    }
}

TEST_F(FruitMatchingTest, RestartDuringTheVanishingLaysTheSpreadOutAnew) {
    // Taken before anything is tapped, as the size to expect once the spread is laid out again.
    const glm::vec3 scale = fruitNamed("Pear1").transform().localScale();
    play.tap("Pear1");
    quickTap("Pear2");
    // Now one group is vanishing and a fruit of another is selected, so the restart has to undo
    // both.
    play.tap("Apple1");
    control->RestartGame();
    // Long enough for a vanishing that was not cancelled to hide the pears after the restart.
    h.runFor(1.0f);
    for (const auto& group : kGroups) {
        for (const auto& name : group) {
            EXPECT_TRUE(shown(name)) << name;
            EXPECT_TRUE(touchable(name)) << name;
            EXPECT_FALSE(fruitNamed(name).Clicked()) << name;
            EXPECT_FALSE(glowing(name)) << name;
            EXPECT_EQ(fruitNamed(name).transform().localScale(), scale) << name;
        }
    }
    EXPECT_EQ(control->currentFruit(), nullptr);
    // The new round is won as the first would be.
    for (const auto& group : kGroups) {
        for (const auto& name : group) {
            play.tap(name);
        }
    }
    // One and not two: the first round was never finished, and the restart reports nothing.
    EXPECT_EQ(completions, 1);
}

// With the apples gone, grapes and pears remain. The hint takes the grapes, the earlier of the two
// groups, and leaves the pears still.
TEST_F(FruitMatchingTest, TheHintShakesAGroupLeftToMatchAndSelectsNothing) {
    play.tap("Apple1");
    play.tap("Apple2");
    h.runFor(1.0f);
    const glm::vec3 scale = fruitNamed("Grapes1").transform().localScale();
    control->ShowHint();
    h.runFor(0.2f);
    EXPECT_TRUE(control->IsHintShown());
    EXPECT_TRUE(e.tweens().isTweening(fruitNamed("Grapes2").gameObject()));
    EXPECT_FALSE(e.tweens().isTweening(fruitNamed("Pear1").gameObject()));
    EXPECT_FALSE(fruitNamed("Grapes1").Clicked());
    // Together with the 0.2 s already run, this goes past the hint's end.
    h.runFor(FruitMahjongControl::HINT_DURATION);
    EXPECT_FALSE(control->IsHintShown());
    // The shake must leave no trace in the size, or repeated hints would let the fruits drift.
    EXPECT_EQ(fruitNamed("Grapes1").transform().localScale(), scale);
}

TEST_F(FruitMatchingTest, TheOverlayPaysForTheHintTheSkipAndRestartsForFree) {
    game::ResourceManager& rm = game::ResourceManager::shared();
    // Known counts, so each press below can be checked by its difference: hints go from 3 to 2,
    // skips from 2 to 1.
    rm.setHintsCount(3);
    rm.setSkipsCount(2);
    EXPECT_SCREEN_OK(h);

    play.tap("MiniGameHintButton");
    EXPECT_TRUE(control->IsHintShown());
    EXPECT_EQ(rm.HintsCount(), 2);
    play.tap("MiniGameHintButton"); // still shaking: not paid again
    EXPECT_EQ(rm.HintsCount(), 2);

    play.tap("Apple1");
    play.tap("MiniGameRestartButton");
    // The restart clears the selection and leaves the skips at 2.
    EXPECT_FALSE(fruitNamed("Apple1").Clicked());
    EXPECT_EQ(rm.SkipsCount(), 2);

    play.tap("MiniGameSkipButton");
    // The paid skip goes through the controller and reports the win like a played one.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(control->isSolved());
    EXPECT_EQ(rm.SkipsCount(), 1);
    // Solved: its skip and restart take no more presses.
    EXPECT_FALSE(control->miniGameUI->skipBtn->col()->enabled());
    EXPECT_FALSE(control->miniGameUI->restartHint->col()->enabled());
}

TEST_F(FruitMatchingTest, AFruitsOwnClipsAreKept) {
    // Every fruit without clips of its own was given the controller's.
    for (const auto& group : control->FruitPairs()) {
        for (const auto& f : group.Pairs) {
            // Compares pointers: the fruits share the controller's clip and hold no copies of it.
            EXPECT_EQ(f->_mahjongSelectSound, control->_mahjongSelectSound);
        }
    }
    MahjongFruit& pear = fruitNamed("Pear1");
    auto own = std::make_shared<plat::AudioClip>("pearCrunch", 0.2f);
    pear._mahjongSelectSound = own;
    // Offers the controller's clips again. The select clip of the pear's own stays, while its
    // disappear clip is the shared one.
    pear.SetSounds(control->_mahjongSelectSound, control->_mahjongDisappearSound);
    EXPECT_EQ(pear._mahjongSelectSound, own);
    EXPECT_EQ(pear._mahjongDisappearSound, control->_mahjongDisappearSound);
}

class FruitMatchingAloneTest : public FruitMatchingTest {
protected:
    // The constructor runs before SetUp, which is when the flag is read.
    FruitMatchingAloneTest() { withOverlay = false; }
};

// A host that asks for no overlay gets none: the spread alone, played to its win.
TEST_F(FruitMatchingAloneTest, WithoutAnOverlayTheSpreadIsPlayedAlone) {
    // The controller's reference to the strip stays empty, so code that uses it must allow for
    // that.
    EXPECT_FALSE(control->miniGameUI);
    EXPECT_EQ(e.findObject("MiniGameUI"), nullptr);
    EXPECT_SCREEN_OK(h);
    // Tapping group by group never mixes two groups, so the seven taps finish all three.
    for (const auto& group : kGroups) {
        for (const auto& name : group) {
            play.tap(name);
        }
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(control->isSolved());
}

} // namespace
