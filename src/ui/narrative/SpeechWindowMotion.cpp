/*
 * Small effects on the parts of a speech window: fading in, delayed showing, choosing a layout and
 * mirroring. They keep no state of their own, and those that go on over time hold their target by
 * handle, so it may be destroyed meanwhile.
 */
#include "ui/narrative/SpeechWindowMotion.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace game {

void SpeechWindowMotion::fadeIn(plat::Graphic& graphic) {
    // Set at once, since the tween waits 0.3 s and the graphic would be visible until then.
    graphic.setAlpha(0.0f);
    plat::Handle<plat::Graphic> g(&graphic);
    graphic.engine()
        .tweens()
        .alpha(
            graphic, [g] { return g ? g->color() : plat::Color::white(); },
            [g](const plat::Color& c) {
                if (g) {
                    g->setColor(c);
                }
            },
            1.0f, kFadeDuration)
        .setDelay(kFadeDelay);
}

plat::Routine SpeechWindowMotion::showLater(plat::Handle<plat::Button> button, float delay) {
    if (button) {
        button->gameObject().setActive(false);
    }
    co_await plat::WaitForSeconds{delay};
    // Tested again because the button may have been destroyed during the wait.
    if (button) {
        button->gameObject().setActive(true);
    }
}

void SpeechWindowMotion::showOnly(std::initializer_list<plat::Component*> all, plat::Component* cloud,
                                  plat::Component* text) {
    // Hiding comes first, so the chosen cloud and text may also be in the list and still end up
    // shown.
    for (plat::Component* c : all) {
        if (c) {
            c->gameObject().setActive(false);
        }
    }
    for (plat::Component* c : {cloud, text}) {
        if (c) {
            c->gameObject().setActive(true);
        }
    }
}

void SpeechWindowMotion::mirror(plat::GameObject* itemsParent, plat::Text* text, bool isLeft) {
    // The sign is applied to the absolute scale, so a repeated call does not flip the items back.
    // For a speaker on the right the items get -1 and a text under them -1 again, which multiplies
    // to +1 and reads forwards.
    const float side = isLeft ? 1.0f : -1.0f;
    if (itemsParent) {
        const float a = std::abs(itemsParent->transform().localScale().x);
        itemsParent->transform().setLocalScale({side * a, a, a});
    }
    if (text) {
        const float b = std::abs(text->transform().localScale().x);
        text->transform().setLocalScale({side * b, b, b});
    }
}

} // namespace game
