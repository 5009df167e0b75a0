#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The book under the stones: the hammer laid on it strikes eight times, knocking the stones off
// in four falls, and then the book can be taken.
class BookCellarControl : public plat::Component {
public:
    static constexpr int loopsCount = 8;
    static constexpr float RAISE = 0.6f;
    static constexpr float STROKE = 0.3f;
    static constexpr float ROCK_SPEED = 4.2f;
    static constexpr float ROCK_FADE = 1.0f;
    static constexpr float ROCK_FADE_DELAY = 0.8f;

    plat::Handle<ItemDefClick> book;
    plat::Handle<ItemDefDrag_2> hammer;
    std::vector<plat::Handle<plat::SpriteRenderer>> rocks;
    glm::vec2 topPos{0.0f}; // local
    glm::vec2 hitPos{0.0f};
    float topRotation = 0.0f;
    float hitRotation = 0.0f;
    float rockLowerPos = 0.0f;
    std::vector<plat::AudioClipRef> rockHitSound; // at least four

    int strokes() const { return counter; }

    void onStarted() override;
    // Bound to the hammer's finish.
    void OnHammerPlaced();
    plat::Routine MakeAnimation();
    void DropRocks();

private:
    void stroke();

    int index = 0;
    int stepsCount = 4;
    int counter = 0;
};

} // namespace game
