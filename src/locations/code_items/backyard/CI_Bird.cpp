/*
 * Flies a bird back and forth between leftPos and rightPos without end. onStarted puts it at the
 * left and starts the first leg, and each finished leg calls flyTo again for the opposite end.
 * flight_ holds the current leg, so that destroying the bird can stop it.
 */
#include "locations/code_items/backyard/CI_Bird.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

namespace {
constexpr float kIdleTimeScale = 2.0f;
}

void CI_Bird::onStarted() {
    tr_ = &transform();
    const glm::vec3 local = tr_->localPosition();
    tr_->setPosition({leftPos, tr_->position().y, 0.0f});
    tr_->setLocalPosition({tr_->localPosition().x, local.y, tr_->localPosition().z});
    flyTo(rightPos, -1.0f);
    // Without a skeleton the bird still flies, just without its animation.
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, "idle", true);
        sk->setTimeScale(kIdleTimeScale);
    }
}

void CI_Bird::flyTo(float x, float facing) {
    plat::Transform* tr = tr_;
    if (!tr) {
        return;
    }
    // Each leg gets a new height within the limits, set at once at the turn and not tweened.
    const float y = engine().random().range(mostBottomPos, mostTopPos);
    glm::vec3 s = tr->localScale();
    // Taking the absolute value first makes facing alone decide the sign: a scale of -1.5 with
    // facing 1 becomes 1.5, and the size never changes.
    s.x = std::abs(s.x) * facing;
    tr->setLocalScale(s);
    glm::vec3 p = tr->localPosition();
    p.y = y;
    tr->setLocalPosition(p);
    plat::Handle<CI_Bird> self(this);
    // Replaced on every leg, so onDestroyed kills the one in progress.
    flight_ = engine()
                  .tweens()
                  .moveLocalX(gameObject(), x, SPEED)
                  .setSpeedBased()
                  .setEase(plat::Ease::Linear)
                  .onComplete([self, facing] {
                      if (CI_Bird* b = self.get()) {
                          // Flying right (facing -1) ends at the right end: back to the left.
                          if (facing < 0.0f) {
                              b->flyTo(b->leftPos, 1.0f);
                          } else {
                              b->flyTo(b->rightPos, -1.0f);
                          }
                      }
                  });
}

void CI_Bird::onDestroyed() {
    flight_.kill();
}

} // namespace game
