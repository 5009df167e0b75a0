#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

// The prop that makes the TV figure jump. Playable once its host allows it: the first press brings
// it up to its play pose, every press there after is a jump.
class ItemJoyStick : public ItemInter {
public:
    glm::vec3 playLocPosition{0.0f};
    glm::vec3 playRotation{0.0f}; // Euler degrees
    float playScale = 1.0f;
    plat::Handle<plat::GameObject> outsideClicker; // shown while in play; its click is wired in the scene
    plat::Action<> OnTouched;
    plat::Action<bool> OnJumpToPlayablePos; // true on arrival in play, false when it starts back
    bool isPlayable = false;
    bool isOnTop = false;
    std::string originSortLayer;
    plat::Handle<plat::SpriteRenderer> sr;
    bool isInited = false;

    static constexpr float TO_PLAY_DURATION = 1.5f;
    static constexpr float TO_ORIGIN_DURATION = 0.5f;
    static constexpr float PLAY_SCALE_OVERSHOOT = 3.0f;
    static constexpr float PUSH_DEPTH = 0.13f;
    static constexpr float PUSH_DURATION = 0.3f;

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown() override;

    void activate();
    void deactivate();
    void bringToPlayablePosition();
    void bringToOriginPosition();
    void pushDown();

private:
    void showOutsideClicker(bool show);
};

} // namespace game
