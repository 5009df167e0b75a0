#pragma once

#include "locations/part1/fest_city/DuckGameLogic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class Duck;
class GunControll;

// The duck-shooting stall: a click on the keeper opens it (the gun panel slides up and three ducks
// start flipping), three ducks hit in a row win it for good, a miss reloads and starts the run
// again, and a click beside the stall closes it without a result.
class DuckGame : public plat::Component {
public:
    static constexpr int DUCK_TO_SHOOT = DuckGameLogic::DUCK_TO_SHOOT;
    static constexpr int DUCK_LAYER = 6;

    plat::Handle<GunControll> gun;
    plat::Handle<plat::Collider2D> outsideClickCollider;
    plat::Handle<plat::Collider2D> tubzikClickCollider;
    std::vector<plat::Handle<Duck>> ducks;
    plat::AudioClipRef shootSound;
    plat::AudioClipRef missSound;
    plat::SceneEvent<> OnGameFinished;
    bool isGunAnimating = false;

    const DuckGameLogic& logic() const { return logic_; }
    DuckGameLogic::State state() const { return logic_.state(); }
    int ducksCounter() const { return logic_.ducksCounter(); }
    int ducksVisible() const { return logic_.ducksVisible(); }

    void onStarted() override;
    // Bound in the scene: the keeper's click and the click beside the stall.
    void startGame();
    void hideDucksGame();

    void stopGame();
    void gameWon();
    void duckHid(Duck* duck);
    bool shotFired(glm::vec2 point);
    void gunAnimFinished() { isGunAnimating = false; }
    void gunLoaded();

private:
    void refill();
    void bindGun(bool bound);

    DuckGameLogic logic_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
