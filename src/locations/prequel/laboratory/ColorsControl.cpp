/*
 * Runs the colour-mixing puzzle as a chain of routines. A placed bottle starts pour(), which asks
 * the rules for the new colour and animates the water; the last pour leads either to the finished
 * flask fading in or to explode(), which resets everything for another try. isFlaskPouring and
 * isGameOver are the gate: each bottle's placing condition reads them, so bottles go in one at a
 * time and none during the ending. The background closer is switched off while something plays.
 */
#include "locations/prequel/laboratory/ColorsControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/prequel/laboratory/MixingBottle.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

namespace {
std::vector<int> idsOf(const std::vector<plat::Handle<MixingBottle>>& bottles) {
    std::vector<int> ids;
    for (const auto& b : bottles) {
        // An empty handle still takes a turn, as -1, so the ids after it keep their positions. The
        // order of the list is the order the rules demand.
        ids.push_back(b ? b->id : -1);
    }
    return ids;
}
} // namespace

ColorMixRules& ColorsControl::rules() {
    // Built on first use from the bottles and the two colours as they are then; later changes to
    // those fields don't reach the rules.
    if (!rules_) {
        rules_.emplace(idsOf(bottles), winColor, failColor);
    }
    return *rules_;
}

const ColorMixRules& ColorsControl::rules() const {
    // Shares the lazy building above, so even a const call may create the rules.
    return const_cast<ColorsControl*>(this)->rules();
}

void ColorsControl::onStarted() {
    targetColor_ = winColor;
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ClickCatcher* table = tableWithBottles.get()) {
        table->enableInteraction(false);
    }
    if (plat::SkeletonAnimation* boom = boomAnim.get()) {
        boom->gameObject().setActive(false);
    }
    plat::Handle<ColorsControl> self(this);
    for (auto& handle : bottles) {
        MixingBottle* b = handle.get();
        if (!b) {
            continue;
        }
        b->OnBottlePlacedToPour.add([self](MixingBottle* bottle) {
            if (ColorsControl* c = self.get()) {
                c->waterStartsPouringFromBottle(bottle);
            }
        });
        b->additionalConditionForPlacing.add([self] {
            const ColorsControl* c = self.get();
            return c && !c->isFlaskPouring && !c->isGameOver;
        });
    }
    if (plat::SpriteRenderer* w = waterInFlask.get()) {
        // Must be read before the level is set to 0 below, which squashes the water; read
        // afterwards, the full height would be lost.
        waterFullScale_ = glm::vec2(w->transform().localScale());
    }
    setWaterLevel(0.0f);
}

float ColorsControl::waterLevel() const {
    const plat::SpriteRenderer* w = waterInFlask.get();
    return w ? w->material().getFloat(WATER_LVL_ID) : 0.0f;
}

// We draw the level as the water's height as well as the shader's fill.
void ColorsControl::setWaterLevel(float level) {
    plat::SpriteRenderer* w = waterInFlask.get();
    if (!w) {
        return;
    }
    w->material().setFloat(WATER_LVL_ID, level);
    const glm::vec3 s = w->transform().localScale();
    // The height never drops quite to zero: an empty flask keeps a thousandth of its full height,
    // while the shader gets the exact level.
    w->transform().setLocalScale({waterFullScale_.x, waterFullScale_.y * std::max(level, 0.001f), s.z});
}

void ColorsControl::closerOn(bool on) {
    if (ClickCatcher* closer = darkBgCloser.get()) {
        closer->enableInteraction(on);
    }
}

void ColorsControl::bottlePlacedOnTable() {
    ++bottleOnTableCounter;
    // The table can be clicked only once the last bottle stands on it.
    if (bottleOnTableCounter >= BOTTLES_COUNT) {
        if (ClickCatcher* table = tableWithBottles.get()) {
            table->enableInteraction(true);
        }
    }
}

void ColorsControl::waterStartsPouringFromBottle(MixingBottle* bottle) {
    if (bottle) {
        startRoutine(pour(plat::Handle<MixingBottle>(bottle)));
    }
}

plat::Routine ColorsControl::pour(plat::Handle<MixingBottle> bottle) {
    // Set before the first wait, so a second bottle is already refused during the 0.3 seconds
    // before the water runs.
    isFlaskPouring = true;
    closerOn(false);
    plat::SpriteRenderer* water = waterInFlask.get();
    const plat::Color flaskColor = water ? water->color() : plat::Color::white();
    plat::Random& random = engine().random();
    // The rules count the bottle here, before any animation, and choose the colour that the water
    // then fades to. This must happen once per pour, as each call uses up a turn.
    targetColor_ = rules().pour(bottle->id, bottle->color(), flaskColor,
                                [&random](float low, float high) { return random.range(low, high); });
    co_await plat::WaitForSeconds{0.3f};

    // Looked up again because the bottle may have gone during the wait.
    if (MixingBottle* b = bottle.get()) {
        b->pourWater(POUR_DURATION);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), pourWaterSound, false, 0.0f);
    if (water) {
        plat::Handle<ColorsControl> self(this);
        // The cast keeps the division from being a whole-number one: an index of 2 out of 5 gives
        // 0.4, not 0.
        const float level = static_cast<float>(bottleIndex()) / BOTTLES_COUNT;
        const float from = waterLevel();
        engine()
            .tweens()
            .to<float>(
                *water, [from] { return from; },
                [self, from, level](const float& t) {
                    if (ColorsControl* c = self.get()) {
                        c->setWaterLevel(from + (level - from) * t);
                    }
                },
                1.0f, POUR_DURATION)
            .setEase(plat::Ease::Linear);
        // Only the colour tween is awaited. The level tween above has the same duration, so it
        // needs no wait of its own.
        co_await engine()
            .tweens()
            .to<plat::Color>(
                *water, [water] { return water->color(); },
                [water](const plat::Color& c) { water->setColor(c); }, targetColor_, POUR_DURATION)
            .setEase(plat::Ease::Linear);
    }
    if (plat::AudioSource* a = audioSource_.get()) {
        // Cuts off whatever is left of the pouring sound once the water has settled.
        a->stop();
    }
    isFlaskPouring = false;
    closerOn(true);
    if (!rules().allPoured()) {
        co_return;
    }

    closerOn(false);
    // Closes the gate again, since isFlaskPouring has just been cleared. After a right mix it
    // stays closed; after a wrong one resetState() opens it.
    isGameOver = true;
    if (rules().isBroken()) {
        startRoutine(explode());
        co_return;
    }
    ItemDefClick* findable = flaskFindable.get();
    if (findable) {
        findable->gameObject().setActive(true);
        // The findable flask is made active but invisible and deaf to clicks, so that it can fade
        // in and can't be taken early.
        findable->enableInteraction(false);
        if (auto* sr = findable->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setColor(sr->color().withAlpha(0.0f));
        }
    }
    SoundManager::shared().PlaySound(audioSource_.get(), rightColorSound, false, 0.0f);
    for (plat::SpriteRenderer* sr : {flask.get(), waterInFlask.get()}) {
        if (sr) {
            // Not awaited, so the old flask and its water fade out during the same half second in
            // which the findable one fades in.
            fade(*sr, 0.0f, 0.5f);
        }
    }
    if (findable) {
        if (auto* sr = findable->gameObject().getComponent<plat::SpriteRenderer>()) {
            co_await fade(*sr, 1.0f, 0.5f);
        }
        if (ItemDefClick* f = flaskFindable.get()) {
            f->enableInteraction(true);
        }
    }
    closerOn(true);
}

plat::Routine ColorsControl::explode() {
    plat::SkeletonAnimation* boom = boomAnim.get();
    // Without the animation the duration is 0 and the reset follows almost at once; the water
    // tween below still gets at least 0.01 seconds.
    const float duration = boom ? boom->animationDuration(BOOM) : 0.0f;
    if (boom) {
        boom->gameObject().setActive(true);
        boom->setAnimation(0, BOOM, false);
    }
    if (plat::SpriteRenderer* water = waterInFlask.get()) {
        plat::Handle<ColorsControl> self(this);
        const float from = waterLevel();
        // Drains the flask over the length of the blast. resetState() doesn't touch the water, so
        // this tween is what empties it for the next try.
        engine().tweens().to<float>(
            *water, [from] { return from; },
            [self](const float& v) {
                if (ColorsControl* c = self.get()) {
                    c->setWaterLevel(v);
                }
            },
            0.0f, std::max(duration, 0.01f));
    }
    SoundManager::shared().PlaySound(audioSource_.get(), wrongColorSound, false, 0.0f);
    co_await plat::WaitForSeconds{duration};
    if (plat::SkeletonAnimation* b = boomAnim.get()) {
        b->gameObject().setActive(false);
    }
    resetState();
    closerOn(true);
}

void ColorsControl::resetState() {
    isFlaskPouring = false;
    isGameOver = false;
    // Clears the pour count and the mistake but keeps the order and the colours, so the same
    // solution holds on the next try.
    rules().reset();
    for (auto& handle : bottles) {
        if (MixingBottle* b = handle.get()) {
            b->reset();
        }
    }
}

} // namespace game
