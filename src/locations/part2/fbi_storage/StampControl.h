/*
 * Declares the component that holds the parcel's two looks, the items that open it and the flag
 * that makes the roll come before the knife.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefDrag_2;
class ItemDefSwipe_2;

// The parcel: its paper roll swiped off, the knife cuts it open.
class StampControl : public plat::Component {
public:
    static constexpr float ROLL_JUMP = 0.8f;
    static constexpr float ROLL_DUR = 0.7f;
    // The part of the cut sound's length that the knife's move takes, so the box opens just before
    // the sound ends.
    static constexpr float CUT_SHARE = 0.9f;

    plat::Handle<plat::GameObject> boxClosed;
    plat::Handle<plat::GameObject> boxOpened;
    plat::Handle<ItemDefSwipe_2> paperRollToSwipe;
    plat::Handle<ItemDefDrag_2> knife;
    plat::Handle<plat::GameObject> knifeToAnimate;
    plat::AudioClipRef paperCutSound;
    glm::vec2 paperRollTargetPos{0.0f};
    // Both ends of the cut are local positions of knifeToAnimate.
    glm::vec2 cutStartPos{0.0f};
    glm::vec2 cutEndPos{0.0f};

    bool isPaperRollRemoved() const { return isPaperRollRemoved_; }

    void onStarted() override;
    // Bound in the scene.
    void paperRollSwiped();
    void knifePlaced();

private:
    bool isPaperRollRemoved_ = false;
};

} // namespace game
