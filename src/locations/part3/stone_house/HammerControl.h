#pragma once

#include "locations/part3/stone_house/StoneHouseSound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefDrag_2;

// The hammer laid on the rock pile knocks it down in four blows, two from each side.
class HammerControl : public plat::Component {
public:
    static constexpr float SWING = 0.15f;
    static constexpr float SWING_ANGLE = 45.0f;
    static constexpr int SWING_LEGS = 4;
    static constexpr float ROCK_FALL = 0.5f;
    static constexpr float ROCK_FALL_Y = 8.0f;
    static constexpr float MOVE_OVER = 0.3f;

    plat::Handle<ItemDefDrag_2> _hammer;
    std::vector<plat::Handle<plat::GameObject>> _rocks;
    glm::vec2 _secondHitPosition{1.0f, 17.5f}; // local
    plat::SceneEvent<> OnAnimationComplete;
    std::vector<StoneHouseSound> _rockSounds; // one per blow, at least four

    int hammerHitIndex() const { return _hammerHitIndex; }

    void onStarted() override;

private:
    void hammerPlaced();
    void swing(bool last);
    void hit();

    int _hammerHitIndex = 0;
    std::size_t _rockIndex = 0;
};

} // namespace game
