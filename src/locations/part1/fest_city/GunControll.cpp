/*
 * Turns a finger drag into a sideways aim and its release into one shot, judged by
 * shotFiredCallback. The pointer handlers do nothing until initialize has cached the camera and
 * borders, which show sees to at the latest. Reload and recoil share one touch collider, and each
 * checks the other's flag before turning it back on, so the one that ends last does it. Tweens do
 * the timed work, and their completions reach this component through a handle that they check
 * first.
 */
#include "locations/part1/fest_city/GunControll.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/MissedLabel.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void GunControll::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::TextMesh* t = missedText.get()) {
        t->gameObject().setActive(false);
    }
}

void GunControll::initialize() {
    if (GameManager* gm = GameManager::shared()) {
        camera_ = gm->mainCamera;
    }
    playableAreaWidth = playableWidth;
    // A playableWidth of 8 gives borders of -4 and 4 around world x 0. They are computed here
    // once, so a later change of the width has no effect until initialize runs again.
    leftBordX = -playableWidth / 2.0f;
    rightBordX = playableWidth / 2.0f;
    col_ = gameObject().getComponent<plat::Collider2D>();
    isInitialized_ = true;
}

void GunControll::enableCol(bool on) {
    if (plat::Collider2D* c = col_.get()) {
        c->setEnabled(on);
    }
}

void GunControll::showAim(bool on) {
    if (plat::GameObject* a = aim.get()) {
        a->setActive(on);
    }
}

// Starts the panel from panelLowPos whatever height it had, then raises it. hide ends with the
// same animFinishedCallback, so the listener has to know which of the two moves it is waiting for.
void GunControll::show() {
    if (!isInitialized_) {
        initialize();
    }
    gameObject().setActive(true);
    // A close during a reload left the touch area off: a shown panel always takes the finger.
    isReloading_ = false;
    enableCol(!isRecoiling_);
    showAim(false);
    glm::vec3 p = transform().localPosition();
    p.y = panelLowPos;
    transform().setLocalPosition(p);
    plat::Handle<GunControll> self(this);
    engine().tweens().moveLocalY(gameObject(), panelUpPos, PANEL_MOVE_DUR).onComplete([self] {
        if (self && self->animFinishedCallback) {
            self->animFinishedCallback();
        }
    });
}

void GunControll::hide() {
    auto& tweens = engine().tweens();
    // An unfinished rise would otherwise fight the descent over the panel's height.
    tweens.killTweensOf(gameObject());
    // The reload's rise is one of the tweens killed: the panel goes down unloaded.
    isReloading_ = false;
    plat::Handle<GunControll> self(this);
    tweens.moveLocalY(gameObject(), panelLowPos, PANEL_MOVE_DUR).onComplete([self] {
        if (!self) {
            return;
        }
        // Deactivation comes before the callback: if the callback calls show, the panel stays
        // active.
        self->gameObject().setActive(false);
        if (self->animFinishedCallback) {
            self->animFinishedCallback();
        }
    });
}

// One number fills all three counts: with 3 ducks left, three icons turn active and the text reads
// 3/3. loadedCallback comes last, when the display already matches the new load.
void GunControll::loadGun(int ducksToShootCount) {
    SoundManager::shared().PlaySound(audioSource_.get(), reloadSound, false, 0.0f);
    updateInfo(ducksToShootCount, ducksToShootCount, ducksToShootCount);
    if (loadedCallback) {
        loadedCallback();
    }
}

// The panel drops after RELOAD_DELAY, is loaded while down, then rises. Touch returns as the rise
// begins, about 0.4 + 0.5 = 0.9 seconds after the call, unless a recoil is still running.
void GunControll::reloadGun(int ducksToShootCount) {
    enableCol(false);
    isReloading_ = true;
    SoundManager::shared().PlaySound(audioSource_.get(), reloadSound, false, 0.0f);
    plat::Handle<GunControll> self(this);
    engine()
        .tweens()
        .moveY(gameObject(), panelLowPos, PANEL_MOVE_DUR)
        .setDelay(RELOAD_DELAY)
        .onComplete([self, ducksToShootCount] {
            GunControll* g = self.get();
            if (!g) {
                return;
            }
            g->loadGun(ducksToShootCount);
            g->engine().tweens().moveY(g->gameObject(), g->panelUpPos, PANEL_MOVE_DUR);
            g->isReloading_ = false;
            g->enableCol(!g->isRecoiling_);
        });
}

void GunControll::updateInfo(int curDucksCount, int totalDucksCount, int bulletCount) {
    for (std::size_t i = 0; i < ducks.size(); ++i) {
        if (plat::SpriteRenderer* icon = ducks[i].get()) {
            // With curDucksCount 2 and three icons, icons 0 and 1 get duckActive and icon 2 gets
            // duckPassive. The cast keeps the comparison signed, so a negative count turns every
            // icon passive.
            icon->setSprite(static_cast<int>(i) < curDucksCount ? duckActive : duckPassive);
        }
    }
    if (plat::TextMesh* t = bulletInfoText.get()) {
        t->setText(fmt::format("{}/{}", bulletCount, totalDucksCount));
    }
}

float GunControll::getTOfMousePos() const {
    const float x = pointerWorldPoint(engine(), camera_.get()).x;
    // Equal borders, as before initialize or with a playableWidth of 0, would mean a division by
    // zero below.
    if (rightBordX == leftBordX) {
        return 0.0f;
    }
    // With borders -4 and 4, x = 2 gives 6 / 8 = 0.75; a finger beyond a border is held at 0 or 1.
    return std::clamp((x - leftBordX) / (rightBordX - leftBordX), 0.0f, 1.0f);
}

void GunControll::updateAimPos(float normalT) {
    if (plat::GameObject* g = gun.get()) {
        const glm::vec3 p = g->transform().localPosition();
        g->transform().setLocalPosition({gunLeftPos + (gunRightPos - gunLeftPos) * normalT, p.y, 0.0f});
    }
    if (plat::GameObject* a = aim.get()) {
        const glm::vec3 p = a->transform().localPosition();
        a->transform().setLocalPosition({aimLeftPos + (aimRightPos - aimLeftPos) * normalT, p.y, 0.0f});
    }
}

void GunControll::onPointerDown() {
    if (!isInitialized_) {
        return;
    }
    // Placed before it is shown, so the aim does not appear at its last spot first.
    updateAimPos(getTOfMousePos());
    showAim(true);
}

void GunControll::onPointerDrag() {
    if (!isInitialized_) {
        return;
    }
    updateAimPos(getTOfMousePos());
}

void GunControll::onPointerUp() {
    if (!isInitialized_) {
        return;
    }
    showAim(false);
    // Stays empty when there is no callback, so the miss label plays only for an explicit false.
    std::optional<bool> hit;
    if (shotFiredCallback) {
        const plat::GameObject* a = aim.get();
        hit = shotFiredCallback(a ? glm::vec2(a->transform().position()) : glm::vec2(0.0f));
    }
    SoundManager::shared().PlaySound(audioSource_.get(), shotSound, false, 0.0f);
    // The recoil starts after the callback: if that began a reload, isReloading_ is already set
    // and the end of the recoil leaves the touch area off.
    playRecoilAnim();
    if (hit && !*hit) {
        playMissedAnim();
    }
}

void GunControll::playRecoilAnim() {
    enableCol(false);
    plat::GameObject* g = gun.get();
    if (!g) {
        enableCol(!isReloading_);
        return;
    }
    isRecoiling_ = true;
    // The rest pose is read before the recoil moves the gun and is captured by value, so the way
    // back ends exactly there.
    const glm::vec3 pos = g->transform().localPosition();
    const glm::vec3 rot = g->transform().eulerAngles();
    auto& tweens = engine().tweens();
    tweens.killTweensOf(*g);
    tweens.rotateLocal(*g, rot + recoilRotDelta, RECOIL_OUT_DUR).setEase(plat::Ease::Linear);
    plat::Handle<GunControll> self(this);
    // Out 0.06 and back 0.14 add up to RECOIL_DUR, 0.2. The default deltas lower the gun by 0.1
    // and turn it by 8 about z. The move alone carries the completion, as the rotation lasts
    // equally long.
    tweens.moveLocal(*g, {glm::vec2(pos) - recoilPosDelta, 0.0f}, RECOIL_OUT_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self, pos, rot] {
            GunControll* c = self.get();
            plat::GameObject* gunGo = c ? c->gun.get() : nullptr;
            if (!gunGo) {
                return;
            }
            auto& tw = c->engine().tweens();
            tw.rotateLocal(*gunGo, rot, RECOIL_BACK_DUR).setEase(plat::Ease::Linear);
            tw.moveLocal(*gunGo, {pos.x, pos.y, 0.0f}, RECOIL_BACK_DUR)
                .setEase(plat::Ease::Linear)
                .onComplete([self] {
                    if (GunControll* back = self.get()) {
                        back->isRecoiling_ = false;
                        // A reload keeps the panel off until it rises again.
                        back->enableCol(!back->isReloading_);
                    }
                });
        });
}

void GunControll::playMissedAnim() {
    if (plat::TextMesh* t = missedText.get()) {
        t->setText(missedLabel.getLocalizedString());
        MissedLabel::play(*t);
    }
}

} // namespace game
