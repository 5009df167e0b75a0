/*
 * Plays the arrival as one routine: sound, a lead of 2 s, then the cover and portal tweens side by
 * side. The portal's fade is the one that calls back, so it decides when the location starts.
 */
#include "locations/part3/forest_edge/PortalControl_ForestEdge.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

plat::Routine PortalControl_ForestEdge::StartAnimation(std::function<void()> onComplete) {
    plat::Handle<PortalControl_ForestEdge> self(this);
    SoundManager::PlaySound(_portalExit, 1.0f);
    co_await plat::WaitForSeconds{SOUND_LEAD};
    // The component may have been destroyed during the wait, and the members are read from here
    // on.
    if (!self) {
        co_return;
    }
    plat::Handle<plat::SpriteRenderer> cover = _blackBg;
    // Shared by both endings. After a full portal fade (3.5 s) the cover, faded in 3.3 s, is
    // already clear when it is switched off; with no portal it goes off at once.
    auto done = [onComplete = std::move(onComplete), cover] {
        if (onComplete) {
            onComplete();
        }
        if (plat::SpriteRenderer* c = cover.get()) {
            c->gameObject().setActive(false);
        }
    };
    plat::TweenManager& tweens = engine().tweens();
    if (plat::SpriteRenderer* c = cover.get()) {
        tweens.alpha(
            *c, [c] { return c->color(); }, [c](const plat::Color& col) { c->setColor(col); }, 0.0f,
            COVER_FADE);
        tweens.scale(c->gameObject(), glm::vec3(COVER_SCALE, COVER_SCALE, 0.0f), COVER_GROW);
    }
    plat::SkeletonAnimation* portal = _portal.get();
    if (!portal) {
        done();
        co_return;
    }
    tween = tweens
                .to<plat::Color>(
                    *portal, [portal] { return portal->color(); },
                    [portal](const plat::Color& col) { portal->setColor(col); },
                    plat::Color{1.0f, 1.0f, 1.0f, 0.0f}, PORTAL_FADE)
                .onComplete(std::move(done));
}

void PortalControl_ForestEdge::onDestroyed() {
    tween.kill();
}

} // namespace game
