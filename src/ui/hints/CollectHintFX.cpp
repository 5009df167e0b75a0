/*
 * Plays the hint-collect effect as one coroutine on a throwaway clone of the template. ShowFX
 * makes the clone and picks its target and callbacks, StartShowFX resets the texts and starts
 * showFXCoroutine. That routine raises the icon, waits for the flag onFrame sets on a touch, then
 * calls MoveHintUp and sleeps for the seconds it returns. Tweens do the movement, keyed by the
 * object they were started on, so stopping one means killing it by that same object.
 */
#include "ui/hints/CollectHintFX.h"

#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIGamePlay.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace game {

namespace {

// Cubic Bezier curve: t = 0 gives p0 and t = 1 gives p1, while c1 and c2 only bend the way
// between. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
glm::vec2 bezier(glm::vec2 p0, glm::vec2 c1, glm::vec2 c2, glm::vec2 p1, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p1;
}

} // namespace

void CollectHintFX::ShowFX(int addedHintsCount, std::function<void()> onFxFinished) {
    GameManager* gm = GameManager::shared();
    plat::GameObject* templ = gm && gm->collectHintFX ? &gm->collectHintFX->gameObject() : nullptr;
    if (!templ) {
        // Without a template there is nothing to play, but the callback still runs, so a flow
        // waiting on it goes on.
        if (onFxFinished) {
            onFxFinished();
        }
        return;
    }
    auto& copy = templ->engine().clone(*templ);
    auto* fx = copy.getComponent<CollectHintFX>();
    UIGamePlay* bar = gm->uiGamePlay.get();
    if (bar && bar->gameObject().activeInHierarchy()) {
        plat::Handle<UIGamePlay> barRef(bar);
        if (plat::Transform* counter = bar->transform().find("BottomPanel/HintIcon")) {
            fx->hintIconMoveTarget = &plat::RectTransform::of(counter->gameObject());
        }
        fx->StartShowFX(
            addedHintsCount,
            [barRef](int total, int partial) {
                if (UIGamePlay* b = barRef.get()) {
                    // HintsCount already includes the gain, so the total is taken off to get the
                    // base: 8 hints after a gain of 3 give AddHintsCount(5, partial), with partial
                    // going from 0 to 3.
                    b->AddHintsCount(ResourceManager::shared().HintsCount() - total, partial);
                }
            },
            nullptr);
    } else {
        fx->hintIconMoveTarget.reset();
        fx->StartShowFX(addedHintsCount, nullptr, std::move(onFxFinished));
    }
}

// The scales are read before the first pulse changes them, since later pulses and resets are built
// on them.
void CollectHintFX::Init() {
    isInitialized_ = true;
    if (plat::Image* icon = hintSR.get()) {
        originIconScale_ = icon->transform().localScale().x;
    }
    if (plat::Text* t = hintsCountText.get()) {
        originTextCountScale_ = t->transform().localScale().x;
    }
    if (plat::Text* t = tapText.get()) {
        originTapScale_ = t->transform().localScale().x;
    }
}

void CollectHintFX::StartShowFX(int addedHintsCount, std::function<void(int, int)> onHintAdded,
                                std::function<void()> onFxFinished) {
    if (!isInitialized_) {
        Init();
    }
    OnHintAdded = std::move(onHintAdded);
    OnFXFinished = std::move(onFxFinished);
    gameObject().setActive(true);
    plat::Text* count = hintsCountText.get();
    if (plat::Text* tap = tapText.get(); tap && count) {
        tap->setColor(count->color().withAlpha(0.0f));
    }
    if (count) {
        count->setColor(count->color().withAlpha(0.0f));
        count->setText(fmt::format("+{}", addedHintsCount));
    }
    if (OnHintAdded) {
        OnHintAdded(addedHintsCount, 0); // the bar shows the count from before the gain
    }
    startRoutine(showFXCoroutine(addedHintsCount));
}

void CollectHintFX::onFrame() {
    // Tests whether the pointer is held, so a finger already down when canClick_ turns true counts
    // too. Clearing canClick_ makes one touch count once.
    if (canClick_ && engine().system<plat::PointerInput>().state().held) {
        canClick_ = false;
        isClicked_ = true;
    }
}

// The closures go through a handle because the graphic may be gone while the tween still runs. The
// tween belongs to g, whereas the one from pulse belongs to the game object, so each needs its own
// kill.
void CollectHintFX::fade(plat::Graphic& g, float alpha, float duration, float delay) {
    plat::Handle<plat::Graphic> ref(&g);
    engine()
        .tweens()
        .alpha(
            g, [ref] { return ref ? ref->color() : plat::Color{}; },
            [ref](const plat::Color& c) {
                if (ref) {
                    ref->setColor(c);
                }
            },
            alpha, duration)
        .setDelay(delay);
}

// Swings between the current scale and 1.1 times the given one without end, so it runs until
// killTweensOf is called for the object.
void CollectHintFX::pulse(plat::GameObject& go, float scale) {
    engine()
        .tweens()
        .scale(go, 1.1f * scale, 0.65f)
        .setEase(plat::Ease::Linear)
        .setLoops(-1, plat::LoopType::Yoyo);
}

glm::vec2 CollectHintFX::targetPosition() const {
    const plat::RectTransform* target = hintIconMoveTarget.get();
    const plat::RectTransform& own = plat::RectTransform::of(const_cast<plat::GameObject&>(gameObject()));
    const auto screen = own.screenRect();
    const glm::vec2 size = own.rect().size();
    if (!target || screen.size().x <= 0.0f || screen.size().y <= 0.0f) {
        return {0.0f, size.y * 0.5f + 100.0f}; // off the top of the screen
    }
    const glm::vec2 at = target->screenRect().center();
    // Turns the target's centre into a fraction of the canvas on screen, then into canvas units
    // from its middle. On a 1000 x 2000 canvas shown at 500 x 1000 from (0, 0), a target at (250,
    // 900) gives (0.5, 0.9) and so (0, 800).
    return (at - screen.min) / screen.size() * size - size * 0.5f;
}

plat::Routine CollectHintFX::showFXCoroutine(int n) {
    plat::Image* icon = hintSR.get();
    plat::Image* dark = darkBg.get();
    if (!icon || !dark) {
        co_return;
    }
    auto& tweens = engine().tweens();
    auto& iconRt = plat::RectTransform::of(icon->gameObject());
    // Read before the icon is moved below the canvas, as this is the height the rise comes back
    // to.
    const float restY = iconRt.anchoredPosition().y;
    const float canvasHeight = plat::RectTransform::of(gameObject()).rect().size().y;
    icon->gameObject().setActive(false);
    iconRt.setAnchoredPosition({iconRt.anchoredPosition().x, -canvasHeight * 0.5f - 200.0f});
    icon->transform().setLocalScale(glm::vec3(originIconScale_));
    if (plat::Text* tap = tapText.get()) {
        tap->transform().setLocalScale(glm::vec3(originTapScale_));
    }
    dark->setColor(plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
    fade(*dark, darkBgTransparency, 0.4f);
    icon->gameObject().setActive(true);
    plat::Handle<plat::RectTransform> rt(&iconRt);
    tweens
        .to<float>(
            iconRt, [rt] { return rt ? rt->anchoredPosition().y : 0.0f; },
            [rt](const float& y) {
                if (rt) {
                    rt->setAnchoredPosition({rt->anchoredPosition().x, y});
                }
            },
            restY, ICON_MOVE_UP_DURATION)
        .setEase(plat::Ease::OutBack, 1.2f);
    co_await plat::WaitForSeconds{ICON_MOVE_UP_DURATION};
    co_await plat::NextFrame{};

    if (plat::Text* count = hintsCountText.get()) {
        fade(*count, 1.0f, TEX_FADE_DURATION);
        pulse(count->gameObject(), originTextCountScale_);
    }
    if (plat::Text* tap = tapText.get()) {
        pulse(tap->gameObject(), originTapScale_);
    }
    co_await plat::WaitForSeconds{0.3f};
    if (plat::Text* tap = tapText.get()) {
        fade(*tap, 1.0f, TEX_FADE_DURATION);
    }
    // From here onFrame may take a touch. isClicked_ is cleared before the wait, so only a touch
    // taken from now on ends it.
    canClick_ = true;
    isClicked_ = false;
    co_await plat::WaitUntil{[this] { return isClicked_; }};

    // The gain keeps pulsing as it fades out with the flight.
    tweens.killTweensOf(icon->gameObject());
    // The flight sets this same position, so the rise must be gone before it starts.
    tweens.killTweensOf(iconRt);
    if (plat::Text* tap = tapText.get()) {
        tweens.killTweensOf(tap->gameObject());
    }
    if (plat::Text* count = hintsCountText.get()) {
        // Ends only the text's fade; its pulse belongs to the game object and lives on until the
        // cleanup at the end.
        tweens.killTweensOf(*count);
    }
    for (plat::Text* t : {tapText.get(), hintsCountText.get()}) {
        if (t) {
            fade(*t, 0.0f, TEX_FADE_DURATION);
        }
    }
    // Starts as the texts finish fading and ends 1.4 s in, when the first icon lands.
    fade(*dark, 0.0f, TEX_FADE_DURATION, TEX_FADE_DURATION);
    if (plat::ParticleSystem* sparks = particles.get()) {
        sparks->setEmissionRate(FLIGHT_EMISSION_RATE);
    }
    co_await plat::WaitForSeconds{MoveHintUp(n, MOVE_DURATION)};
    if (OnHintAdded) {
        OnHintAdded(n, n);
    }

    // The hints have landed, so the blocker can go while the last sparkles are still dying out.
    if (plat::GameObject* blocker = canvasBlocker.get()) {
        blocker->setActive(false);
    }
    if (plat::ParticleSystem* sparks = particles.get()) {
        sparks->stop();
        // A particle emitted just before the stop lives this long; destroying the object earlier
        // would cut it off.
        co_await plat::WaitForSeconds{sparks->startLifetime()};
    }
    for (plat::Text* t : {tapText.get(), hintsCountText.get()}) {
        if (t) {
            tweens.killTweensOf(t->gameObject());
            tweens.killTweensOf(*t);
        }
    }
    if (OnFXFinished) {
        OnFXFinished();
    }
    co_await plat::NextFrame{};
    engine().destroy(gameObject());
}

float CollectHintFX::MoveHintUp(int n, float d) {
    plat::Image* icon = hintSR.get();
    if (!icon) {
        return 0.0f;
    }
    auto& tweens = engine().tweens();
    std::vector<plat::Image*> flying{icon};
    // The icon itself is one of the flyers: n = 1 makes no copies, n = 5 makes 4, and n = 20 stops
    // at 12.
    const int copies = std::clamp(n - 1, 0, MAX_FLYING_ICONS - 1);
    for (int j = 0; j < copies; ++j) {
        auto& copy =
            engine().clone(icon->gameObject(),
                           icon->transform().parent() ? &icon->transform().parent()->gameObject() : nullptr);
        // Only the hint icon itself leaves a trail.
        if (!copy.transform().children().empty()) {
            engine().destroy(copy.transform().children().front()->gameObject());
        }
        auto* image = copy.getComponent<plat::Image>();
        // Copies stay transparent until their own start, when the short fade at the end of the
        // next loop shows them.
        image->setColor(plat::Color::white().withAlpha(0.0f));
        flying.push_back(image);
    }
    const glm::vec2 target = targetPosition();
    const plat::RectTransform* targetRt = hintIconMoveTarget.get();
    // The counter's picture is smaller than the rising one: the icons shrink into it.
    const float targetScale =
        targetRt ? targetRt->rect().size().x /
                       std::max(1.0f, plat::RectTransform::of(icon->gameObject()).rect().size().x)
                 : 0.3f;
    plat::Handle<CollectHintFX> self(this);
    for (std::size_t j = 0; j < flying.size(); ++j) {
        plat::Image* img = flying[j];
        auto& rt = plat::RectTransform::of(img->gameObject());
        const glm::vec2 from = rt.anchoredPosition();
        // Both control points lie left of the start, at 30% and 70% of the climb, so the path bows
        // to the left. From (0, 80) to a target at y = 1080 they are (-120, 380) and (-70, 780).
        const glm::vec2 c1{from.x - 120.0f, from.y + (target.y - from.y) * 0.3f};
        const glm::vec2 c2{from.x - 70.0f, from.y + (target.y - from.y) * 0.7f};
        const float delay = static_cast<float>(j) * 0.1f;
        plat::Handle<plat::RectTransform> ref(&rt);
        // The tween's getter and setter share this progress value; it lives on the heap because
        // they still run after this function has returned.
        auto t = std::make_shared<float>(0.0f);
        tweens
            .to<float>(
                rt, [t] { return *t; },
                [t, ref, from, c1, c2, target](const float& v) {
                    *t = v;
                    if (ref) {
                        ref->setAnchoredPosition(bezier(from, c1, c2, target, v));
                    }
                },
                1.0f, d)
            .setEase(plat::Ease::InOutSine)
            .setDelay(delay);
        const int index = static_cast<int>(j);
        plat::Handle<plat::Image> imgRef(img);
        tweens.scale(img->gameObject(), targetScale, d)
            .setEase(plat::Ease::InQuad)
            .setDelay(delay)
            .onComplete([self, imgRef, n, index] {
                CollectHintFX* fx = self.get();
                if (!fx) {
                    return;
                }
                // Below 13 hints each icon stands for one, so index 2 reports 3. From 13 up the
                // gain is spread over the 13 icons: with n = 20, index 6 gives 6 / 12 * 20 = 10
                // and index 12 gives 20.
                if (fx->OnHintAdded) {
                    const int added =
                        n < MAX_FLYING_ICONS
                            ? index + 1
                            : static_cast<int>(std::clamp(static_cast<float>(index) / 12.0f, 0.0f, 1.0f) *
                                               static_cast<float>(n));
                    fx->OnHintAdded(n, added);
                }
                if (plat::Image* i = imgRef.get()) {
                    fx->engine()
                        .tweens()
                        .alpha(
                            *i, [imgRef] { return imgRef ? imgRef->color() : plat::Color{}; },
                            [imgRef](const plat::Color& c) {
                                if (imgRef) {
                                    imgRef->setColor(c);
                                }
                            },
                            0.0f, 0.4f)
                        .onComplete([imgRef] {
                            plat::Image* done = imgRef.get();
                            if (!done) {
                                return;
                            }
                            // The trail stays where the icon arrived and dies out by itself.
                            plat::Transform& t = done->transform();
                            if (!t.children().empty() && t.parent()) {
                                // Must happen before the icon is switched off below, which would
                                // hide its children as well.
                                t.children().front()->setParent(t.parent());
                            }
                            auto& tweens = done->engine().tweens();
                            tweens.killTweensOf(plat::RectTransform::of(done->gameObject()));
                            tweens.killTweensOf(done->gameObject());
                            done->gameObject().setActive(false);
                        });
                }
            });
        fade(*img, 1.0f, 0.035f, delay);
    }
    // The last icon starts 0.1 s per place after the first: 5 icons take 0.4 + 1.4 = 1.8 s, and 13
    // take 2.6 s.
    return static_cast<float>(flying.size() - 1) * 0.1f + d;
}

} // namespace game
