/*
 * Builds a scene with a camera, a canvas, the Tetris board and its host, and waits until a shape
 * is in play, so that a test body starts inside a running game. Tests then place tiles or read the
 * shape through the logic, press keys through the driver and step frames until something holds.
 * Sounds are counted from a mark that clearPlayed() moves forward. The game and host pointers are
 * null until SetUp has found them in the loaded scene.
 */
#pragma once

#include "interaction/layout/LocationLayout.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisItem.h"
#include "playroom/tetris/TetrisLogic.h"
#include "playroom/tetris/TetrisScene.h"
#include "playroom/tetris/TetrisTestHost.h"
#include "support/ContentDriver.h"

#include <gtest/gtest.h>
#include <string>

namespace test {

// Colour Tetris in a room of its own, as its host in a location starts it: the board, its
// controls and a host that starts the game when the room opens.
class TetrisRoom : public ::testing::Test {
protected:
    static constexpr const char* ROOM = "TetrisTestRoom";

    GameHarness h;
    ContentDriver driver{h};
    game::TetrisGame* game = nullptr;
    TetrisTestHost* host = nullptr;

    void SetUp() override {
        h.initLocalization();
        plat::Engine& e = h.engine();
        e.scenes().registerScene(ROOM, [](plat::Engine& engine) {
            auto& camGo = engine.createObject("Main Camera");
            camGo.transform().setPosition({0.0f, 0.0f, -10.0f});
            camGo.addComponent<plat::Camera>().setMain(true);
            auto& canvas = engine.createObject("Canvas");
            canvas.addComponent<plat::Canvas>();
            game::TetrisGame& tetris = game::buildTetrisGame(
                engine, game::LocationLayout::fromFile(game::tetrisLayoutPath()), canvas);
            // The host starts the game from this handle in onStarted; with an empty handle it
            // would start nothing and the wait below would run out.
            engine.createObject("TetrisHost").addComponent<TetrisTestHost>().tetrisGame = &tetris;
        });
        e.scenes().loadScene(ROOM);
        // The lookup is repeated on each try and leaves its result in the game member. A fatal
        // failure here makes gtest skip the test body, so tests can use game and its logic without
        // checks.
        ASSERT_TRUE(driver.runUntil(
            [&] {
                game = e.findObjectOfType<game::TetrisGame>();
                return game && game->tetrisLogic() && game->tetrisLogic()->CurrentShape();
            },
            10.0f));
        host = e.findObjectOfType<TetrisTestHost>();
        ASSERT_NE(host, nullptr);
    }

    game::TetrisLogic& logic() { return *game->tetrisLogic(); }
    const game::TetrisShape* shape() { return logic().CurrentShape(); }
    void put(int i, int j, game::TetrisTileType type) {
        logic().SetTile({i, j}, std::make_shared<game::TetrisTile>(game::Pair{i, j}, type));
    }
    // Times a clip was started since the last call of clearPlayed().
    int plays(const std::string& clip) {
        // With 5 sounds played and a mark of 3, only entries 3 and 4 are compared.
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
        // One last look after the final step: maxFrames of 0 checks once without stepping.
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
