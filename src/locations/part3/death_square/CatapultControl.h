#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefDrag_2;

// The square's catapult: a ball dropped into it loads it, a full pull down shoots the ball at the
// boarded door; every shot cracks the door further, and the shot after its last crack breaks it.
class CatapultControl : public ItemInter {
public:
    static constexpr float SCALE_TIME = 0.6f;
    static constexpr float FLY_TIME = 0.9f;
    static constexpr float DOOR_FALL_TIME = 0.4f;
    static constexpr glm::vec3 DOOR_FALLEN{1.04f, 11.24f, 0.0f};
    static constexpr const char* DOOR_FALLEN_LAYER = "BG";

    std::vector<plat::Handle<plat::GameObject>> _ropes;
    float _targetYPos = 0.0f; // local y of the fully pulled catapult
    plat::Handle<ItemDefDrag_2> _ballDragable;
    plat::Handle<plat::SpriteRenderer> _door;
    plat::Handle<plat::GameObject> _ball;
    std::vector<glm::vec3> _ballFlyPath; // local points
    glm::vec2 _ballTargetScale{1.0f};
    plat::AudioClipRef _doorBreak, _catapultStratch, _catapultHit, _catapultHitWindow;
    std::vector<plat::Sprite> _doorSprites;

    int hits() const { return _hitIndex; }

    void onStarted() override;
    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;

    void RegisterBallPlacement();
    void StartShootAnimation();
    void Complete();

private:
    void setPull(float t);
    void ballLanded();

    float _initialYPos = 0.0f;
    float _initialRopeYPos = 1.0f;
    glm::vec3 _initialBallPos{0.0f};
    glm::vec2 _initialBallScale{1.0f};
    glm::vec3 _touchPos{0.0f};
    int _hitIndex = 0;
};

} // namespace game
