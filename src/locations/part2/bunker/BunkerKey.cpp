/*
 * Flips a key between on and off, tells listeners, and sets it at the matching height.
 */
#include "locations/part2/bunker/BunkerKey.h"

#include "interaction/items/ClickCatcher.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

void BunkerKey::init(int index) {
    index_ = index;
    clickCatcher_ = gameObject().getComponent<ClickCatcher>();
    plat::Log::line(fmt::format("Index: {}, name: {}", index, gameObject().name()));
}

void BunkerKey::reset() {
    // Listeners are not told of a reset, unlike a click.
    isOn = false;
    moveTo(downPos);
}

void BunkerKey::clicked() {
    isOn = !isOn;
    // The height is chosen after the listeners have run, so a reset() made inside one still leaves
    // the key at downPos.
    onKeyClicked.invoke(this, isOn);
    moveTo(isOn ? upPos : downPos);
}

void BunkerKey::enableInteraction(bool enable) {
    if (ClickCatcher* c = clickCatcher_.get()) {
        c->enableInteraction(enable);
    }
}

void BunkerKey::moveTo(float y) {
    const glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, y, 0.0f});
}

} // namespace game
