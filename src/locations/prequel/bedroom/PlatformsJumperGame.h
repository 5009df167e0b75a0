#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;
class ItemJoyStick;
class JumpPlayer;
class MiniGameUI;
class Platform;

// The console's second game: the figure jumps from platform to platform while the course scrolls
// under it, towards the flag at its end. The first jump waits for the first landing.
class PlatformsJumperGame : public plat::Component {
public:
    plat::Handle<ItemDefClick> flag;
    plat::Handle<JumpPlayer> player;
    plat::Handle<ItemJoyStick> joyStick;
    plat::Handle<plat::GameObject> platformContainer;
    std::vector<plat::Handle<Platform>> platforms;
    float playerSpeed = 1.0f;
    float playerJumpForce = 1.0f;
    plat::Handle<MiniGameUI> miniGameUI;

    bool isLanded() const { return isLanded_; }
    glm::vec2 platformSize() const { return platformSize_; }

    void onStarted() override;
    void OnJoystickTouched();
    void OnPlayerLanded();
    void OnPlayerMissPlatform();
    void OnFinish();
    void OnSkipClicked();

private:
    plat::Routine layOut();
    void stopContainer();

    glm::vec2 containerOriginPos_{0.0f};
    glm::vec2 platformSize_{0.0f};
    bool isLanded_ = false;
    plat::TweenRef scroll_;
};

} // namespace game
