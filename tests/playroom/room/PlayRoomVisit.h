#pragma once

#include "core/progress/DataManager.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsService.h"
#include "playroom/room/PlayroomCartridge.h"
#include "playroom/room/PlayRoomController.h"
#include "playroom/tv/PlayRoomTV.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace test {

// The play room as a player reaches it: the story's progress stored, the game booted to its map,
// back to the part chooser and in by its play-room button.
class PlayRoomVisit : public ::testing::Test {
protected:
    GameHarness h;
    ContentDriver driver{h};

    plat::Engine& e() { return h.engine(); }

    // Boots with these locations completed and enters the room; false when a step fails.
    bool enter(std::initializer_list<game::LocName> completed) {
        // An ejected cartridge stays in the slot: the next one is let go on it.
        driver.seeAs(
            {{"ConsoleSlot", {"CartridgePlatform", "CartridgeDucks", "CartridgeFloppy", "CartridgeRunner"}}});
        h.initLocalization();
        for (game::LocName loc : completed) {
            game::DataManager::SaveLocationCompleted(loc, true);
        }
        if (!bootMainSceneToMap(h)) {
            ADD_FAILURE() << "the game did not boot to its map";
            return false;
        }
        return enterFromTheMainScene();
    }

    bool enterFromTheMainScene() {
        auto chooserShown = [&] {
            plat::GameObject* button = e().findObject("PlayroomButton");
            return button && button->activeInHierarchy();
        };
        if (!driver.runUntil(
                [&] {
                    auto* menu = e().findObjectOfType<game::MapMenu>();
                    return chooserShown() ||
                           (menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled);
                },
                10.0f)) {
            ADD_FAILURE() << "neither the map nor the part chooser took touches";
            return false;
        }
        if (!chooserShown()) {
            driver.click(*e().findObject("BackButton"));
        }
        if (!driver.runUntil(chooserShown, 5.0f)) {
            ADD_FAILURE() << "the part chooser did not show";
            return false;
        }
        driver.click(*e().findObject("PlayroomButton"));
        const bool in = driver.runUntil([&] { return room() && !loadingShown(); }, 10.0f);
        EXPECT_TRUE(in) << "the play room did not open";
        h.step(); // its first frame: the shelf is filled
        return in;
    }

    // While the camera is on the TV the shelf is out of sight: only the TV and the window's
    // buttons are in view.
    ScreenCheckOptions tvInView() {
        ScreenCheckOptions options;
        options.scope = {e().findObject("TV"), e().findObject("Canvas")};
        return options;
    }

    game::PlayRoom::PlayRoomController* room() {
        return e().findObjectOfType<game::PlayRoom::PlayRoomController>();
    }
    game::PlayRoom::PlayRoomTV& tv() { return *room()->playRoomTV; }
    game::PlayRoom::PlayroomCartridge& cartridge(const std::string& name) {
        for (const auto& c : room()->cartridges) {
            if (c && c->gameObject().name() == name) {
                return *c;
            }
        }
        throw std::runtime_error("no cartridge " + name);
    }
    bool loadingShown() {
        plat::GameObject* screen = e().findObject("LoadingScreen");
        return screen && screen->activeInHierarchy();
    }
    bool shown(const std::string& name) {
        plat::GameObject* go = e().findObject(name);
        return go && go->activeInHierarchy();
    }

    // Drags the cartridge onto the console's slot, where it is drawn, and plays until the TV shows
    // its start screen.
    bool insert(const std::string& name) {
        driver.dragOnto(name, "ConsoleSlot");
        return driver.runUntil([&] { return tv().State() == game::PlayRoom::TvState::Ready; }, 10.0f);
    }

    // The parameter "score" of the last event of that name, or none.
    std::optional<std::int64_t> lastScore(const std::string& event) {
        std::optional<std::int64_t> score;
        for (const auto& ev : e().system<plat::AnalyticsService>().events()) {
            if (ev.name != event) {
                continue;
            }
            for (const auto& p : ev.parameters) {
                if (p.name == "score") {
                    score = std::get<std::int64_t>(p.value);
                }
            }
        }
        return score;
    }
    int count(const std::string& event) {
        int n = 0;
        for (const auto& ev : e().system<plat::AnalyticsService>().events()) {
            n += ev.name == event ? 1 : 0;
        }
        return n;
    }
};

} // namespace test
