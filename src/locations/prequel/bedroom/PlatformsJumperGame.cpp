/*
 * Lays out a row of platforms and runs a jumping course over them. The figure's jump goes straight
 * up; the way forward comes from scrolling the container, which a touch starts and a landing, a
 * miss or the finish stops. JumpPlayer judges the contacts and this class answers its three
 * events. A skip goes through the player as well, so both endings arrive at OnFinish.
 */
#include "locations/prequel/bedroom/PlatformsJumperGame.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "locations/prequel/bedroom/JumpPlayer.h"
#include "locations/prequel/bedroom/Platform.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// A touch sends the container toward this x; stopContainer cuts the scroll short.
constexpr float kScrollEnd = -1000.0f;
} // namespace

void PlatformsJumperGame::onStarted() {
    startRoutine(layOut());
}

plat::Routine PlatformsJumperGame::layOut() {
    plat::GameObject* container = platformContainer.get();
    if (!container) {
        co_return;
    }
    const glm::vec3 c = container->transform().position();
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        Platform* p = platforms[i].get();
        if (!p) {
            continue;
        }
        p->gameObject().setActive(true);
        p->speed = engine().random().range(0.5f, 1.0f);
        if (auto* sr = p->gameObject().getComponent<plat::SpriteRenderer>()) {
            // A platform without a sprite takes the size found for an earlier one.
            platformSize_ = glm::vec2(sr->bounds().size());
        }
        p->size = platformSize_;
        // The spacing is two widths: at width 1.5, the platform with index 2 stands 6 to the right
        // of the container.
        p->transform().setPosition({c.x + platformSize_.x * static_cast<float>(i) * 2.0f, c.y, 0.0f});
        // Comes after setPosition, because init records the current place as the origin of the
        // slide.
        p->init();
    }
    if (!platforms.empty() && platforms.front()) {
        platforms.front()->speed = 0.0f; // the first one stands still
    }
    if (!platforms.empty() && platforms.back() && flag) {
        const glm::vec3 last = platforms.back()->transform().position();
        flag->transform().setPosition({last.x + 1.5f * platformSize_.x, last.y + 0.2f, 0.0f});
    }
    // Recorded before a touch can scroll the container; OnPlayerMissPlatform returns it here.
    containerOriginPos_ = glm::vec2(container->transform().position());
    plat::Handle<PlatformsJumperGame> self(this);
    if (ItemJoyStick* j = joyStick.get()) {
        j->OnTouched.add([self] {
            if (self) {
                self->OnJoystickTouched();
            }
        });
    }
    if (JumpPlayer* p = player.get()) {
        p->OnLanded.add([self] {
            if (self) {
                self->OnPlayerLanded();
            }
        });
        p->OnMissPlatform.add([self] {
            if (self) {
                self->OnPlayerMissPlatform();
            }
        });
        p->OnFinish.add([self] {
            if (self) {
                self->OnFinish();
            }
        });
    }
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->onSkipClicked.clear();
        ui->onSkipClicked.add([self] {
            if (self) {
                self->OnSkipClicked();
            }
        });
    }
}

void PlatformsJumperGame::OnJoystickTouched() {
    JumpPlayer* p = player.get();
    plat::GameObject* container = platformContainer.get();
    if (!isLanded_ || !p || !container || p->isFinished()) {
        return;
    }
    // The jump takes the figure off its platform first, so the scroll doesn't carry it along.
    p->jump(playerJumpForce);
    // Ends a scroll still running, so two tweens don't move the container at once.
    scroll_.kill();
    scroll_ = engine()
                  .tweens()
                  .moveX(*container, kScrollEnd, playerSpeed)
                  .setSpeedBased(true)
                  .setEase(plat::Ease::Linear);
}

void PlatformsJumperGame::stopContainer() {
    scroll_.kill();
}

void PlatformsJumperGame::OnPlayerLanded() {
    plat::Log::line("OnLanded");
    isLanded_ = true;
    stopContainer();
}

void PlatformsJumperGame::OnPlayerMissPlatform() {
    plat::Log::line("OnPlayerMissPlatform");
    isLanded_ = true;
    stopContainer();
    if (plat::GameObject* container = platformContainer.get()) {
        // The container goes back before the first platform's position is read, so the figure
        // restarts on the unscrolled course.
        container->transform().setPosition({containerOriginPos_.x, containerOriginPos_.y, 0.0f});
    }
    JumpPlayer* p = player.get();
    if (p && !platforms.empty() && platforms.front()) {
        // The 0.5 upward matters: JumperRules::contact counts a landing only when the figure is
        // higher than the block.
        p->transform().setPosition(platforms.front()->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
    }
}

void PlatformsJumperGame::OnFinish() {
    if (ItemDefClick* f = flag.get()) {
        f->transform().setParent(transform().parent(), true); // it outlives the hidden game
        f->enableInteraction(true);
    }
    stopContainer();
    if (ItemJoyStick* j = joyStick.get()) {
        j->deactivate();
    }
    for (auto& p : platforms) {
        if (p) {
            p->stopMoving();
        }
    }
    if (JumpPlayer* p = player.get()) {
        p->gameObject().setActive(false);
    }
}

void PlatformsJumperGame::OnSkipClicked() {
    if (JumpPlayer* p = player.get()) {
        // The player's own finish lets the game end just once and also tells its other listeners,
        // such as FlagControl.
        p->StopAndSkipGame();
    }
}

} // namespace game
