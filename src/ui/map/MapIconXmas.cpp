/*
 * Extends the base icon update with a mark for completed locations, which fades in and drops into
 * place when the completion is fresh.
 */
#include "ui/map/MapIconXmas.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace game {

void MapIconXmas::UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted,
                             bool isJustActivated, float& animDuration) {
    MapIcon::UpdateItem(isLocCompleted, isActiveIcon, isJustCompleted, isJustActivated, animDuration);
    plat::Image* mark = markIcon.get();
    if (!mark) {
        return;
    }
    mark->gameObject().setActive(isLocCompleted);
    if (!isJustCompleted) {
        return;
    }
    auto& go = mark->gameObject();
    // The resting position is read before the mark is lifted, because the move tween needs it as
    // its end point: a mark at y = 2 jumps to 3.5 and settles back at 2.
    const glm::vec3 origin = go.transform().position();
    mark->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    go.transform().setPosition(origin + glm::vec3(0.0f, 1.5f, 0.0f));
    plat::Handle<plat::Image> ref(mark);
    auto& tweens = engine().tweens();
    tweens.alpha(
        go, [ref] { return ref ? ref->color() : plat::Color{}; },
        [ref](const plat::Color& c) {
            if (auto* i = ref.get()) {
                i->setColor(c);
            }
        },
        1.0f, 0.3f);
    tweens.move(go, origin, 0.6f).setEase(plat::Ease::OutBack);
}

} // namespace game
