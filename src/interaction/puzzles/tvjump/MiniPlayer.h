#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>

namespace plat {
class Rigidbody2D;
class SpriteRenderer;
} // namespace plat

namespace game {

class MiniGame;

// The TV figure: kinematic until the first press, then a falling body that each press throws up
// by the same impulse. Obstacles ("Block") and the ground ("Floor") end the run, "Finish" wins it.
class MiniPlayer : public plat::Component, public plat::PhysicsListener {
public:
    static constexpr const char* BLOCK_TAG = "Block";
    static constexpr const char* FLOOR_TAG = "Floor";
    static constexpr const char* FINISH_TAG = "Finish";
    static constexpr const char* JUMP_KEY = "Space";

    plat::Handle<plat::SpriteRenderer> sr;
    glm::vec2 initPos{0.0f};
    float force = 1.0f;
    plat::Handle<MiniGame> miniGame;
    plat::Handle<plat::Rigidbody2D> rb;
    plat::Action<> OnGameFinished;
    plat::SceneEvent<> OnGameFinishedEvent;

    void onStarted() override;
    void onFrame() override;
    void onTriggerEnter2D(plat::Collider2D& other) override;

    void jump();
    void activatePlayer();
    void resetPlayer();
    void finishGame();
};

} // namespace game
