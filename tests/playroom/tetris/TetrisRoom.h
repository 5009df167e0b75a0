#pragma once

#include "core/progress/DataManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"
#include "playroom/shell/PlayRoomTetrisHost.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisItem.h"
#include "playroom/tetris/TetrisLogic.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>
#include <string>

namespace test {

// The game as a player reaches it: booted to the map, back to the part chooser, into the play
// room, where colour Tetris starts with its first line.
class TetrisRoom : public ::testing::Test {
protected:
    GameHarness h;
    ContentDriver driver{h};
    game::TetrisGame* game = nullptr;
    game::PlayRoomTetrisHost* host = nullptr;

    void SetUp() override {
        h.initLocalization();
        // The play room opens once the bedroom is done.
        game::DataManager::SaveLocationCompleted(game::LocName::BedRoom, true);
        ASSERT_NE(bootMainSceneToMap(h), nullptr);
        enterPlayRoom();
    }

    // From the map screen its back button leads to the part chooser (back from the play room the
    // chooser is already there); then the chooser's play-room button.
    void enterPlayRoom() {
        auto chooserShown = [&] {
            plat::GameObject* button = h.engine().findObject("PlayroomButton");
            return button && button->activeInHierarchy();
        };
        ASSERT_TRUE(driver.runUntil(
            [&] {
                auto* menu = h.engine().findObjectOfType<game::MapMenu>();
                return chooserShown() ||
                       (menu && menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled);
            },
            10.0f));
        if (!chooserShown()) {
            driver.click(*h.engine().findObject("BackButton"));
        }
        ASSERT_TRUE(driver.runUntil(chooserShown, 5.0f));
        driver.click(*h.engine().findObject("PlayroomButton"));
        ASSERT_TRUE(driver.runUntil(
            [&] {
                game = h.engine().findObjectOfType<game::TetrisGame>();
                return game && game->tetrisLogic() && game->tetrisLogic()->CurrentShape();
            },
            10.0f));
        host = h.engine().findObjectOfType<game::PlayRoomTetrisHost>();
        ASSERT_NE(host, nullptr);
    }

    game::TetrisLogic& logic() { return *game->tetrisLogic(); }
    const game::TetrisShape* shape() { return logic().CurrentShape(); }
    void put(int i, int j, game::TetrisTileType type) {
        logic().SetTile({i, j}, std::make_shared<game::TetrisTile>(game::Pair{i, j}, type));
    }
    // Times a clip was started since the last call of clearPlayed().
    int plays(const std::string& clip) {
        int n = 0;
        const auto& played = h.engine().system<plat::AudioSystem>().played();
        for (std::size_t k = playedMark_; k < played.size(); ++k) {
            n += played[k].clip == clip ? 1 : 0;
        }
        return n;
    }
    void clearPlayed() { playedMark_ = h.engine().system<plat::AudioSystem>().played().size(); }
    void key(const char* name) { driver.pointer().pressKey(name); }
    // Steps one frame at a time until the predicate holds; false after maxFrames.
    bool stepUntil(const std::function<bool()>& predicate, int maxFrames = 600) {
        for (int n = 0; n < maxFrames; ++n) {
            if (predicate()) {
                return true;
            }
            h.step();
        }
        return predicate();
    }
    plat::GameObject& element(const char* name) {
        plat::GameObject* go = h.engine().findObject(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }

private:
    std::size_t playedMark_ = 0;
};

} // namespace test
