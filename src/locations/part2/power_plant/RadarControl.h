#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class Collider2D;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemPuzzle_15;

// The radar: its key switches it on and the tiles blink onto its screen; a click brings it
// forward over a dark backdrop to play, and the solved tiles leave the map with a blinking dot.
class RadarControl : public ItemInter {
public:
    static constexpr float OPEN_DUR = 1.0f;
    static constexpr float BLOCKER_ALPHA = 0.6f;

    plat::Handle<ItemDefClick> mapCollectable;
    plat::Handle<plat::GameObject> screenClicker;
    plat::Handle<ItemPuzzle_15> puzzle15;
    plat::Handle<plat::Collider2D> gameBlocker;
    plat::AudioClipRef dotBlinkSound;
    glm::vec2 openedPosition{0.0f};
    float openedScale = 1.0f;

    void Initialize(Location* loc) override;
    // Bound in the scene.
    void keyPlaced();
    void radarClicked();
    void closeGame();
    void mapCollected();
    void doorOpened() {}

private:
    void gameFinished();
    plat::Routine blinkPuzzle();

    plat::Handle<plat::SpriteRenderer> gameBlockerSR_;
    glm::vec3 openedScaleVector_{1.0f};
    plat::Handle<plat::AudioSource> audioSource_;
    bool subscribed_ = false;
    bool finished_ = false;
};

} // namespace game
