/*
 * Puts each countdown tick of the seasonal event into the text and turns the hand by one step,
 * from the moment the component starts.
 */
#include "ui/menus/XmasMapButton.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "services/XmasEventTimeManager.h"

namespace game {

void XmasMapButton::onStarted() {
    if (XmasEventTimeManager* countdown = XmasEventTimeManager::shared()) {
        // The listener holds a handle instead of a bare this, so a tick after the button is gone
        // does nothing.
        plat::Handle<XmasMapButton> self(this);
        countdown->OnTimerTick += [self](const std::string& timeLeft) {
            if (self) {
                self->OnTimerTick(timeLeft);
            }
        };
    }
}

void XmasMapButton::OnTimerTick(const std::string& timeLeft) {
    if (plat::Text* text = timerText.get()) {
        text->setText(timeLeft);
    }
    if (plat::GameObject* hand = arrow.get()) {
        // One tick turns the hand 30 degrees, so twelve ticks make a full turn.
        const glm::vec3 end = hand->transform().localEulerAngles() + glm::vec3(0.0f, 0.0f, -30.0f);
        engine()
            .tweens()
            .rotateLocal(*hand, end, 0.3f, plat::RotateMode::Beyond360)
            .setEase(plat::Ease::OutBack, 1.3f);
    }
}

} // namespace game
