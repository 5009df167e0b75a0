#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"

#include <glm/glm.hpp>

namespace game {

// The hot-dog seller: money dropped on his stand makes his hand reach for it, take it and hand
// over a hot dog, which is left on the counter to be found.
class ItemHotDogTubzik : public ItemInter, public IItemActivateable {
public:
    static constexpr float HALFWAY = 0.5f; // the share of a move at which the hand takes or leaves

    plat::Handle<ItemInter> hotDot;
    plat::Handle<plat::GameObject> money;
    plat::Handle<plat::GameObject> palm;
    plat::Handle<plat::GameObject> hand;
    plat::AnimationCurve curve; // 0 to 1 over the move's time 0 to 1
    float duration = 1.0f;      // one move of the hand
    glm::vec2 hotDogPos{0.0f};  // local positions of the hand
    glm::vec2 moneyPos{0.0f};
    glm::vec2 originLocPosition{0.0f};

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;

    plat::Routine giveMoney();
    plat::Routine animateHand(glm::vec2 target, bool giving, plat::Handle<plat::GameObject> carried);
};

} // namespace game
