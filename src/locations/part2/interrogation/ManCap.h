#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

class Location;

// The man who walks to and fro behind the curtain once it is up, wearing his cap on every
// third walk, until the cap is collected.
class ManCap : public plat::Component {
public:
    static constexpr int CAP_EVERY = 3;

    plat::Handle<Location> interLocation;
    plat::Handle<plat::GameObject> cap;
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    float dur = 1.0f;
    float delay = 1.0f;

    int moveCounter() const { return moveCounter_; }
    bool isCapCollected() const { return isCapCollected_; }
    bool isCurtainOpened() const { return isCurtainOpened_; }

    void onStarted() override;
    // Bound in the scene.
    void curtainIsOpened();
    void capCollected();

private:
    plat::Routine moving();
    void MoveTo(float destX, float duration, int dir);

    plat::Handle<plat::AudioSource> audioSource_;
    int moveCounter_ = 0;
    bool isCapCollected_ = false;
    bool isCurtainOpened_ = false;
};

} // namespace game
