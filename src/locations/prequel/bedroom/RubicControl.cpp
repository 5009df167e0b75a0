/*
 * Steps the cube to its next picture on a side swipe and hands a click on to ItemDefClick only
 * while the last picture shows.
 */
#include "locations/prequel/bedroom/RubicControl.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void RubicControl::onStarted() {
    ItemDefClick::onStarted();
    audio_ = gameObject().getComponent<plat::AudioSource>();
}

void RubicControl::swiped(SwipeDirection dir) {
    if ((dir != SwipeDirection::left && dir != SwipeDirection::right) || sprites.empty()) {
        return;
    }
    // Both directions step forward and wrap: with 4 sprites, 3 becomes (3 + 1) % 4 = 0, so a swipe
    // past the solved picture locks the cube again.
    index = (index + 1) % static_cast<int>(sprites.size());
    if (auto* sr = gameObject().getComponent<plat::SpriteRenderer>()) {
        sr->setSprite(sprites[static_cast<std::size_t>(index)]);
    }
    isCollectable = index == static_cast<int>(sprites.size()) - 1;
    SoundManager::shared().PlaySound(audio_.get(), rubicCubeTurn, false, 0.0f);
}

void RubicControl::clicked() {
    if (isCollectable) {
        ItemDefClick::clicked();
    }
}

} // namespace game
