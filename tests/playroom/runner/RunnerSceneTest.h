#pragma once

#include "core/hub/GameManager.h"
#include "platform/scene/Engine.h"
#include "playroom/common/LocationGameplayListener.h"
#include "playroom/runner/RunnerGame.h"
#include "playroom/runner/RunnerScene.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/PointerDriver.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>
#include <limits>

namespace test {

// A play-room host as the TV keeps it: the run's score and what the game told it.
class ScoreHost : public plat::Component, public game::PlayRoom::IGameplayListener {
public:
    int finished = 0;
    int score = 0;
    int scoreMessages = 0;
    void OnGameFinished() override { ++finished; }
    void OnScoreReceived(int delta, game::PlayRoom::MiniGameType) override {
        score += delta;
        ++scoreMessages;
    }
    int GetScore() override { return score; }
    int GetHighScore() override { return 0; }
};

// A location host: waits for the end only.
class WaitingHost : public plat::Component, public game::PlayRoom::LocationGameplayListener {
public:
    int finished = 0;
    void OnGameFinished() override { ++finished; }
};

// The main scene booted as the game boots it, the map put away as a host location does, and the
// runner built for the given host.
class RunnerSceneTest : public ::testing::Test {
protected:
    GameHarness h;
    plat::Engine& e = h.engine();
    PointerDriver pointer{h};
    game::PlayRoom::RunnerGame* game = nullptr;

    void build(game::PlayRoom::RunnerForm form) {
        ASSERT_NE(bootMainSceneToMap(h), nullptr);
        game::GameManager::shared()->mapMenu->gameObject().setActive(false);
        game = &game::PlayRoom::buildRunnerGame(e, form);
        h.step();
    }

    game::PlayRoom::PlayerRadad& radad() { return *game->GetRadadPlayer(); }
    bool running() { return game->Platform()->isMoving && !game->isGameOver(); }

    // The nearest shown obstacle ahead of Radad's back edge, as x distance; infinity when none.
    float nextObstacleDistance() {
        const float rx = radad().transform().position().x;
        float best = std::numeric_limits<float>::infinity();
        for (auto* o : e.findObjectsOfType<game::PlayRoom::RunnerObstacle>()) {
            const float dx = o->transform().position().x - rx;
            if (dx > -0.5f && dx < best) {
                best = dx;
            }
        }
        return best;
    }

    // A player who taps in time for every obstacle, for up to seconds or until done holds.
    void playWell(float seconds, const std::function<bool()>& done = {}) {
        const int frames = static_cast<int>(seconds / Harness::kFrameTime);
        for (int i = 0; i < frames && !(done && done()); ++i) {
            const float dx = nextObstacleDistance();
            if (running() && !radad().isJumping && dx > 1.2f && dx < 1.6f) {
                pointer.tapObject("TapArea");
            } else {
                h.step();
            }
        }
    }
};

} // namespace test
