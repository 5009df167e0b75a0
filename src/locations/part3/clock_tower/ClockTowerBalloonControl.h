#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class ClickCatcher;
class ItemDefClick;
class TicketControl;

// The hot-air balloon circling the square with the spiral hanging from it; the spiral is taken by
// a click on the tower's hook while the balloon passes it.
class ClockTowerBalloonControl : public plat::Component {
public:
    static constexpr float FLIGHT_TIME = 60.0f;
    static constexpr int PATH_RESOLUTION = 10;

    plat::Handle<plat::SpriteRenderer> _balloon;
    std::optional<plat::Sprite> _balloonWithoutSpiral;
    std::vector<glm::vec3> _ballonFlyPath; // local
    plat::Handle<ItemDefClick> _findableSpiral;
    plat::Handle<ClickCatcher> _spiralClickCatcher;
    plat::Handle<plat::Collider2D> _spiralCollider, _balloonSpiralCollider;
    plat::AudioClipRef _balloonFire;
    plat::Handle<plat::AudioSource> _balloonSource;
    plat::Handle<TicketControl> _ticketControl;

    bool spiralTaken() const { return _spiralTaken; }
    // Whether the hook and the spiral on the balloon overlap now.
    bool spiralWithinReach() const;

    void onStarted() override;
    void RegisterOnSpiralClick();
    // The burner falls silent for good.
    void StopSound();

private:
    void fly();

    plat::TweenRef _flight;
    bool _spiralTaken = false;
};

} // namespace game
