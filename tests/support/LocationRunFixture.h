#pragma once

#include "core/assets/AddressablePrefabsManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/GamePrequel.h"
#include "core/run/Location.h"
#include "interaction/codeitems/GameCodeItem.h"
#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Scrollbar.h"
#include "services/AdsManager.h"
#include "services/LocationMetricsTracker.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/SpeechDriver.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIGamePlayBuilder.h"
#include "ui/hud/UIIconLastItem.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A location of three findables and a goal, as small as a location can be.
class TestLocation : public game::Location {
public:
    game::LocName name = game::LocName::Backyard;
    game::LocName locName() const override { return name; }
};

// A goal whose chain the test ends by hand.
class TestGoal : public game::ItemLastElementToFind {
public:
    int activations = 0;
    void activate() override { ++activations; }
    void finish(bool clue) { lastActionCompletedCallback.invoke(clue); }
};

// The main scene as the game boots it (its hub with the three runs, the gameplay bar of 32 icon
// slots, the hints, the speech window and the map screen), with the default map open.
class LocationRunFixture : public ::testing::Test {
protected:
    GameHarness h;
    plat::Engine& e = h.engine();
    game::GameManager* gm = nullptr;
    game::AddressablePrefabsManager* assets = nullptr;
    game::CharacterNarrativeController* speech = nullptr;
    game::UIGamePlay* bar = nullptr;
    game::MapMenu* maps = nullptr;
    game::HintsController* hints = nullptr;

    // Seconds from the last find to the goal's activation: the bar's last-item show.
    static constexpr float kLastItemShow = 1.0f + 0.06f + 0.65f + 1.6f + 0.1f;

    void SetUp() override {
        game::ResourceManager::ResetSingleton(); // counts of an earlier test's engine
        ASSERT_NE(bootMainSceneToMap(h), nullptr);
        gm = game::GameManager::shared();
        ASSERT_NE(gm, nullptr);
        assets = gm->gameObject().getComponent<game::AddressablePrefabsManager>();
        speech = e.findObjectOfType<game::CharacterNarrativeController>(true);
        bar = gm->uiGamePlay.get();
        maps = gm->mapMenu.get();
        hints = gm->hintsController.get();
        ASSERT_TRUE(assets && speech && bar && maps && hints);
        plat::Log::clearRecent(); // the lines of the run alone
    }

    struct Built {
        TestLocation* location;
        std::vector<game::Findable*> findables;
        TestGoal* goal;
    };

    // The location comes from the asset store, as a map loads it, so the run can release it.
    Built buildLocation(int findableCount = 3, game::LocName name = game::LocName::Backyard) {
        // Shared with the builder, which the store keeps after this call.
        auto built = std::make_shared<Built>(Built{nullptr, {}, nullptr});
        const std::string key(game::toString(name));
        e.system<plat::AssetStore>().registerPrefab(
            key, [built, findableCount, name](plat::Engine& en) -> plat::GameObject& {
                Built& b = *built;
                b = Built{nullptr, {}, nullptr};
                auto& root = en.createObject(std::string(game::toString(name)));
                root.setActive(false); // as the map hands it over
                auto& loc = root.addComponent<TestLocation>();
                loc.name = name;
                b.location = &loc;
                for (int i = 0; i < findableCount; ++i) {
                    auto& f =
                        en.createObject("findable" + std::to_string(i), &root).addComponent<game::Findable>();
                    loc.findables.emplace_back(&f);
                    loc.locTextsData.hintsData.push_back({"item" + std::to_string(i), {}});
                    b.findables.push_back(&f);
                }
                loc.locTextsData.hintsData.push_back({"goal", {}});
                auto& goalObject = en.createObject("Goal", &root);
                goalObject.addComponent<plat::BoxCollider2D>();
                b.goal = &goalObject.addComponent<TestGoal>();
                loc.lastElementToFindItem = b.goal;
                return root;
            });
        bool loaded = false;
        auto load = assets->LoadPrefab<TestLocation>(
            key, [&loaded](TestLocation*, std::exception_ptr) { loaded = true; });
        EXPECT_TRUE(h.runUntil([&] { return loaded; }, 120));
        return *built;
    }

    // Starts a run and plays it to the opening line (shown, not yet closed).
    void start(Built& b, game::MapType map = game::MapType::MapDefault) {
        gm->StartGame(map, b.location);
        h.runFor(0.12f);
    }

    // Taps the speech window's cloud until the line closes, as the player does.
    void closeSpeech() {
        ASSERT_TRUE(speech->isOpened());
        ASSERT_TRUE(SpeechDriver(h).closeSpeech());
        h.step();
    }

    // The bar's start scroll over all icons is running.
    bool startScrollRunning() const { return e.tweens().isTweening(*bar->bar); }

    // The lines the run wrote, in order, that start with one of the prefixes. The ads' own events
    // follow the ads' set-up clock, not the run, so they are left out.
    static std::vector<std::string> logged(const std::vector<std::string>& prefixes) {
        std::vector<std::string> out;
        for (const auto& line : plat::Log::recent()) {
            if (line.rfind("ANALYTICS ad_", 0) == 0) {
                continue;
            }
            for (const auto& p : prefixes) {
                if (line.rfind(p, 0) == 0) {
                    out.push_back(line);
                    break;
                }
            }
        }
        return out;
    }
};

} // namespace test
