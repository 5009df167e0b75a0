/*
 * Runs two separate puzzles on one component: mushrooms that go into a basket once its cover is
 * swiped, and an axe that cuts a treetop down in a set number of hits. onStarted gates each
 * mushroom on _basketCoverOpened and has every finished drop re-check the whole set, so the last
 * one makes the basket clickable. The axe tween calls hit() at the end of each outward swing, and
 * OnTreeAnimationComplete fires once the swings are over.
 */
#include "locations/part3/forest_edge/BasketControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BasketControl::onStarted() {
    plat::Handle<BasketControl> self(this);
    for (auto& h : _mushrooms) {
        if (ItemDefDrag_2* m = h.get()) {
            // The flag is read at each drop attempt, not here, so mushrooms hooked up while the
            // cover is closed become placeable later.
            m->additionalConditionForPlacing.add([self] { return self && self->_basketCoverOpened; });
            m->actionFinishedCallback.add([self] {
                if (BasketControl* c = self.get()) {
                    c->RegisterMushroomPlaced();
                }
            });
        }
    }
    // Must happen before the first hit: PlaySound plays the entry itself, and an entry the manager
    // never took stays silent.
    if (ForestEdgeAudioManager* audio = ForestEdgeAudioManager::Instance()) {
        for (SoundDefaults& s : _axeHitSounds) {
            audio->AddSound(s);
        }
    }
}

void BasketControl::BascketCoverAnimation() {
    std::vector<glm::vec3> points;
    for (auto& h : _bascketCoverMovePath) {
        if (plat::GameObject* p = h.get()) {
            points.push_back(p->transform().position());
        }
    }
    if (ItemMovedAfterSwiped* cover = _bascketCover.get(); cover && !points.empty()) {
        engine()
            .tweens()
            .path(cover->gameObject(), points, COVER_MOVE, plat::PathType::CatmullRom, 10)
            .setEase(plat::Ease::Linear);
    }
    // Mushrooms go in while the cover is still moving away.
    _basketCoverOpened = true;
}

void BasketControl::RegisterMushroomPlaced() {
    // Null handles are skipped, so a mushroom that no longer exists cannot block the basket.
    for (auto& h : _mushrooms) {
        if (ItemDefDrag_2* m = h.get(); m && !m->isPlaced()) {
            return;
        }
    }
    if (ItemDefClick* basket = _basket.get()) {
        basket->gameObject().setActive(true);
        basket->enableInteraction(true);
    }
}

void BasketControl::PlayTreeCutAxAnimation() {
    ItemDefDrag_2* ax = _ax.get();
    plat::SpriteRenderer* head = _treeHead.get();
    // Completion still fires when there is nothing to swing, so listeners are not left waiting.
    if (!ax || !head || _axHitTime <= 0) {
        OnTreeAnimationComplete.invoke();
        return;
    }
    const float n = static_cast<float>(_axHitTime);
    const glm::vec3 at = head->transform().localPosition();
    // An equal share of the whole way for each hit: from x = 0 to a final x of 6 in 3 hits, every
    // step is 2.
    const glm::vec3 step{(_treeFinalPos.x - at.x) / n, (_treeFinalPos.y - at.y) / n, 0.0f};
    plat::Handle<BasketControl> self(this);
    auto legs = std::make_shared<int>(0);
    // Each hit needs a swing out and one back, so 3 hits make 6 legs; legs 1, 3 and 5 strike, and
    // leg 6 ends with the axe back at rest.
    engine()
        .tweens()
        .rotate(ax->gameObject(), {0.0f, 180.0f, 90.0f}, AXE_SWING)
        .setEase(plat::Ease::Linear)
        .setLoops(2 * _axHitTime, plat::LoopType::Yoyo)
        .onStepComplete([self, legs, step] {
            // The axe meets the tree at the end of every swing out.
            if (++*legs % 2 == 1) {
                if (BasketControl* c = self.get()) {
                    c->hit(step);
                }
            }
        })
        .onComplete([self] {
            if (BasketControl* c = self.get()) {
                c->OnTreeAnimationComplete.invoke();
            }
        });
}

void BasketControl::hit(glm::vec3 step) {
    const int k = _hits++;
    if (!_axeHitSounds.empty()) {
        // Hits beyond the list fall back to the first sound: with 3 sounds, k = 3 plays entry 0.
        const std::size_t i =
            static_cast<std::size_t>(k) < _axeHitSounds.size() ? static_cast<std::size_t>(k) : 0;
        if (ForestEdgeAudioManager* audio = ForestEdgeAudioManager::Instance()) {
            audio->PlaySound(&_axeHitSounds[i]);
        }
    }
    if (plat::SpriteRenderer* head = _treeHead.get()) {
        const glm::vec3 p = head->transform().localPosition();
        // The move lasts one leg and the next hit comes two legs later, so the head has settled
        // before its position is read again.
        engine().tweens().moveLocal(head->gameObject(), {p.x + step.x, p.y + step.y, 0.0f}, AXE_SWING);
    }
}

} // namespace game
