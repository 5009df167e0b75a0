/*
 * Empties the toolbox one swipe at a time. ind is the shared cursor into originTools and
 * destTools, which are matched by index: a tool flies to the place with its own number and becomes
 * usable on landing. When ind reaches the end of originTools, the box stops taking swipes and the
 * key is switched on. The tween callbacks hold handles instead of raw pointers, because a tool or
 * the box may be gone by the time they run.
 */
#include "locations/code_items/garage/CI_ToolboxControlGarage.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

namespace {
constexpr float kPullDuration = 0.6f;
constexpr float kLastDuration = 0.8f;
constexpr float kLowJump = 0.5f;
constexpr float kHighJump = 1.3f;
constexpr int kLayerStep = 10;
} // namespace

void CI_ToolboxControlGarage::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (ItemDefDrag_2* k = key.get()) {
        plat::Handle<ItemShelf_2> cabinet = shelf;
        // Asked at the time of placing, so the cabinet may be opened after this setup. With no
        // cabinet set the answer is no.
        k->additionalConditionForPlacing.add([cabinet] { return cabinet && cabinet->isOpened(); });
    }
}

void CI_ToolboxControlGarage::swiped(SwipeDirection dir) {
    // The base class sees every swipe, even those that pull nothing here.
    ItemDefSwipe_2::swiped(dir);
    if (dir != SwipeDirection::up || ind >= static_cast<int>(originTools.size())) {
        return;
    }
    pullTool();
    // ind moves on only after pullTool has read it. With three tools the third swipe pulls index
    // 2, makes ind 3 and so hands over to the key.
    if (++ind >= static_cast<int>(originTools.size())) {
        enableInteraction(false);
        if (ItemDefDrag_2* k = key.get()) {
            k->enableInteraction(true);
        }
    }
}

void CI_ToolboxControlGarage::pullTool() {
    const auto i = static_cast<std::size_t>(ind);
    // A short list or an empty handle gives null, and the pull then does nothing.
    ItemInter* t = i < originTools.size() ? originTools[i].get() : nullptr;
    plat::GameObject* d = i < destTools.size() ? destTools[i].get() : nullptr;
    if (!t || !d) {
        return;
    }
    auto& tweens = engine().tweens();
    plat::GameObject& tool = t->gameObject();
    tweens.rotate(tool, d->transform().eulerAngles(), kPullDuration).setEase(plat::Ease::Linear);
    tweens.scale(tool, d->transform().localScale(), kPullDuration).setEase(plat::Ease::InSine);
    // A place above the tool gets the low jump of 0.5; one level with it or below gets the high
    // one of 1.3.
    const bool higher = d->transform().position().y > tool.transform().position().y;
    // Halfway through the jump the tool passes in front of or behind the box, by the place's depth.
    const float depth = d->transform().localPosition().z;
    // Negative local depth lowers the sorting order by 10, positive raises it by 10, and zero
    // leaves it as it was.
    const int step = depth < 0.0f ? -kLayerStep : (depth > 0.0f ? kLayerStep : 0);
    // The elapsed time and the done flag are on the heap because the update callback goes on using
    // them after pullTool has returned.
    auto timer = std::make_shared<float>(0.0f);
    auto turned = std::make_shared<bool>(false);
    plat::Handle<ItemInter> toolRef(t);
    plat::Handle<CI_ToolboxControlGarage> self(this);
    tweens.jump(tool, d->transform().position(), higher ? kLowJump : kHighJump, 1, kPullDuration)
        .setEase(plat::Ease::InSine)
        .onUpdate([toolRef, timer, turned, step] {
            ItemInter* tt = toolRef.get();
            if (!tt) {
                return;
            }
            *timer += tt->engine().time().deltaTime();
            // The switch comes once more than 0.3 s of the 0.6 s have passed. Without the flag
            // each later frame would shift the order by another step.
            if (!*turned && *timer > kPullDuration * 0.5f) {
                *turned = true;
                if (auto* sr = tt->gameObject().getComponent<plat::SpriteRenderer>()) {
                    sr->setSortingOrder(sr->sortingOrder() + step);
                }
            }
        })
        .onComplete([toolRef, self] {
            ItemInter* tt = toolRef.get();
            if (!tt || !self) {
                return;
            }
            // The tool is tied to the box's location before it starts to take input, and that only
            // once it has landed.
            tt->InitializeItem(self->location());
            tt->enableInteraction(true);
            SoundManager::PlaySound(self->wrenchSound, 1.0f);
        });
}

// Works on the same index as pullTool, but with a slower flight and a swing after landing; the
// item takes input only when the swing is over.
void CI_ToolboxControlGarage::pullLast() {
    const auto i = static_cast<std::size_t>(ind);
    ItemInter* t = i < originTools.size() ? originTools[i].get() : nullptr;
    plat::GameObject* d = i < destTools.size() ? destTools[i].get() : nullptr;
    if (!t || !d) {
        return;
    }
    auto& tweens = engine().tweens();
    plat::GameObject& tool = t->gameObject();
    tweens.rotate(tool, d->transform().eulerAngles(), kLastDuration);
    plat::Handle<ItemInter> toolRef(t);
    plat::Handle<CI_ToolboxControlGarage> self(this);
    tweens.jump(tool, d->transform().position(), kLowJump, 1, kLastDuration)
        .setEase(plat::Ease::InSine)
        .onComplete([toolRef, self] {
            ItemInter* tt = toolRef.get();
            if (!tt || !self) {
                return;
            }
            // Listeners hear of the bra on landing, before the swing begins.
            self->onBraPulled.invoke();
            auto seq = tt->engine().tweens().sequence(tt->gameObject());
            static constexpr float TURNS[] = {50.0f, -40.0f, 30.0f, -20.0f, 10.0f};
            static constexpr float TIMES[] = {0.6f, 0.48f, 0.36f, 0.24f, 0.12f};
            // The relative turns shrink in both size and time, like a swing dying out. They add up
            // to 50 - 40 + 30 - 20 + 10 = 30 degrees, so the closing turn, which is absolute, is
            // needed to bring the item back to zero.
            for (int k = 0; k < 5; ++k) {
                seq.append(tt->engine()
                               .tweens()
                               .rotate(tt->gameObject(), {0.0f, 0.0f, TURNS[k]}, TIMES[k],
                                       plat::RotateMode::Beyond360)
                               .setRelative()
                               .setEase(plat::Ease::OutSine));
            }
            seq.append(tt->engine()
                           .tweens()
                           .rotate(tt->gameObject(), {0.0f, 0.0f, 0.0f}, 0.12f)
                           .setEase(plat::Ease::InOutSine));
            seq.onComplete([toolRef, self] {
                ItemInter* t2 = toolRef.get();
                if (t2 && self) {
                    t2->InitializeItem(self->location());
                    t2->enableInteraction(true);
                }
            });
        });
}

} // namespace game
