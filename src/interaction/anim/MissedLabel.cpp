/*
 * Plays the label's rise and its delayed fade as two tweens side by side, then puts it back where
 * it started.
 */
#include "interaction/anim/MissedLabel.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

namespace game::MissedLabel {

void play(plat::TextMesh& label) {
    plat::GameObject& go = label.gameObject();
    const glm::vec3 remembered = go.transform().localPosition();
    go.setActive(true);
    // Also restores the alpha, which the previous play left at 0.
    label.setColor(plat::Color::white());
    auto& tweens = label.engine().tweens();
    tweens.moveLocalY(go, remembered.y + RISE, RISE_DUR);
    const plat::Handle<plat::TextMesh> text(&label);
    // The delay and the fade add up to the rise: 0.84 + 0.36 = 1.2 s. The move back hangs on the
    // fade's completion, when the label is already transparent and the jump cannot be seen.
    tweens
        .alpha(
            label, [text] { return text ? text->color() : plat::Color::white(); },
            [text](const plat::Color& c) {
                if (text) {
                    text->setColor(c);
                }
            },
            0.0f, FADE_DUR)
        .setDelay(FADE_DELAY)
        .onComplete([h = plat::Handle<plat::GameObject>(go), remembered] {
            if (auto* g = h.get()) {
                g->transform().setLocalPosition(remembered);
            }
        });
}

} // namespace game::MissedLabel
