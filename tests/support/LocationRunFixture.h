#pragma once

#include "core/Game.h"
#include "core/GameCodeItem.h"
#include "core/GameManager.h"
#include "core/GamePrequel.h"
#include "core/Location.h"
#include "interaction/Findable.h"
#include "interaction/ItemLastElementToFind.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/Engine.h"
#include "services/AdsManager.h"
#include "services/LocationMetricsTracker.h"
#include "support/Harness.h"
#include "support/SpeechDriver.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/map/MapMenu.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"

#include <gtest/gtest.h>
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

// The main scene's hub with the three runs, a gameplay bar, the speech windows and a map screen.
class LocationRunFixture : public ::testing::Test {
protected:
    GameHarness h;
    plat::Engine& e = h.engine();
    game::GameManager* gm = nullptr;
    game::CharacterNarrativeController* speech = nullptr;
    game::UIGamePlay* bar = nullptr;
    game::MapMenu* maps = nullptr;

    void SetUp() override {
        plat::Log::clearRecent();
        plat::Engine::Batch batch(e);
        auto& hub = e.createObject("GameManager");
        gm = &hub.addComponent<game::GameManager>();
        auto& cam = e.createObject("Main Camera");
        auto& camera = cam.addComponent<plat::Camera>();
        camera.setMain(true);
        gm->mainCamera = &camera;
        auto& narrative = e.createObject("Speech");
        speech = &narrative.addComponent<game::CharacterNarrativeController>();
        auto& window = narrative.addComponent<game::CharacterNarrative>();
        auto& runs = e.createObject("Runs");
        auto& metrics = runs.addComponent<game::LocationMetricsTracker>();
        gm->gameMain = &runs.addComponent<game::Game>();
        gm->gameCodeItem = &runs.addComponent<game::GameCodeItem>();
        gm->gamePrequel = &runs.addComponent<game::GamePrequel>();
        for (game::Game* g :
             std::vector<game::Game*>{gm->gameMain.get(), gm->gameCodeItem.get(), gm->gamePrequel.get()}) {
            g->characterNarrativeSheriff = &window;
            g->locMetricsTracker = &metrics;
        }
        auto& barObject = e.createObject("UIGamePlay");
        bar = &barObject.addComponent<game::UIGamePlay>();
        for (int i = 0; i < 32; ++i) {
            bar->uiItems.emplace_back(&e.createObject("icon", &barObject).addComponent<game::UIItemIcon>());
        }
        gm->uiGamePlay = bar;
        maps = &e.createObject("MapMenu").addComponent<game::MapMenu>();
        gm->mapMenu = maps;
        gm->adsManager = &e.createObject("Ads").addComponent<game::AdsManager>();
    }

    struct Built {
        TestLocation* location;
        std::vector<game::Findable*> findables;
        TestGoal* goal;
    };

    Built buildLocation(int findableCount = 3, game::LocName name = game::LocName::Backyard) {
        plat::Engine::Batch batch(e);
        auto& root = e.createObject(std::string(game::toString(name)));
        root.setActive(false); // as the asset store hands it over
        auto& loc = root.addComponent<TestLocation>();
        loc.name = name;
        Built b{&loc, {}, nullptr};
        for (int i = 0; i < findableCount; ++i) {
            auto& f = e.createObject("findable" + std::to_string(i), &root).addComponent<game::Findable>();
            loc.findables.emplace_back(&f);
            loc.locTextsData.hintsData.push_back({"item" + std::to_string(i), {}});
            b.findables.push_back(&f);
        }
        loc.locTextsData.hintsData.push_back({"goal", {}});
        auto& goalObject = e.createObject("Goal", &root);
        goalObject.addComponent<plat::BoxCollider2D>();
        b.goal = &goalObject.addComponent<TestGoal>();
        loc.lastElementToFindItem = b.goal;
        return b;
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

    // The lines the run wrote, in order, that start with one of the prefixes.
    static std::vector<std::string> logged(const std::vector<std::string>& prefixes) {
        std::vector<std::string> out;
        for (const auto& line : plat::Log::recent()) {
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
