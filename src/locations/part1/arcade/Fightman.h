#pragma once

#include "locations/part1/arcade/FightmanLogic.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace plat {
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ArcadeSounds;
class ItemDefClick;
class Location;

// The punch machine as the player sees it: its rules are FightmanLogic's, and this shows them:
// the face of the moment, the fists and face squeezed during a hit, the flashes, the marks, and
// the fighter to find once the machine is won.
class Fightman : public plat::Component {
public:
    using GameState = FightmanLogic::GameState;
    static constexpr float FX_RIGHT_DUR = 0.3f;
    static constexpr float FX_WRONG_DUR = 1.0f;

    plat::Handle<Location> location;
    plat::Handle<ItemDefClick> findableFightman;
    float faceChangeSpeed = 1.0f;
    plat::Handle<plat::SpriteRenderer> faceSr;
    plat::Handle<plat::GameObject> fistLeft;
    plat::Handle<plat::GameObject> fistRight;
    std::vector<plat::Sprite> faces; // in the order they come; the last is the one to hit
    plat::Handle<plat::SpriteRenderer> rightFXSr;
    plat::Handle<plat::SpriteRenderer> wrongFXSr;
    float hitFistScaleFactor = 1.0f;
    float hitFaceScaleFactor = 1.0f;
    std::vector<plat::Handle<plat::SpriteRenderer>> progressImages;
    plat::Color checkColor = plat::Color::white();
    plat::Color defColorColor = plat::Color::white();

    // The rules in play (none before the machine has started).
    const FightmanLogic* logic() const { return logic_ ? &*logic_ : nullptr; }

    void onStarted() override;
    void onFrame() override;
    // Bound in the scene to a click on the machine.
    void clicked();
    void rightEffect(float dur);
    void wrongEffect(float dur);
    void gameOver();

private:
    void scaleHit(bool hitting);
    void showMarks();

    std::optional<FightmanLogic> logic_;
    ArcadeSounds* sounds_ = nullptr;
    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::Collider2D> colliderSelf_;
    glm::vec3 fistOriginScale_{1.0f};
    glm::vec3 fistHitSale_{1.0f};
    glm::vec3 faceOriginScale_{1.0f};
    glm::vec3 faceHitSale_{1.0f};
};

} // namespace game
