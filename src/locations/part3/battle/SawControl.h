#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The saw put to the plank the ghost sits on: ten strokes, the plank gives, and the ghost tips
// over and drops to where it can be taken.
class SawControl : public plat::Component {
public:
    static constexpr int PASSES = 10;
    static constexpr float TIP_TIME = 0.5f;
    static constexpr float DROP_TIME = 0.65f;

    plat::Handle<ItemDefDrag_2> saw;
    plat::Handle<plat::GameObject> ghost;
    plat::Handle<ItemDefClick> ghostFindable;
    glm::vec2 sawStartPos{0.0f}; // local
    glm::vec2 sawEndPos{0.0f};   // local
    float incline = 0.0f;        // degrees
    plat::AudioClipRef sawSound_1;
    plat::AudioClipRef sawSound_2;
    plat::AudioClipRef ghostHitSound;

    bool isSawing() const { return _sawing; }

    void onStarted() override;
    // Bound to the saw's finish.
    void OnSawPlaced();

private:
    plat::Routine sawing();
    bool _sawing = false;
    bool _done = false;
};

} // namespace game
