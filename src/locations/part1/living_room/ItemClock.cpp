/*
 * Counts clicks on the clock: the first six turn the minute hand and play the plain click sound,
 * and a later one goes to the base class and swaps in the final sprite.
 */
#include "locations/part1/living_room/ItemClock.h"

#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemClock::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::GameObject* hand = minuteHand.get()) {
        hand->transform().setLocalEulerAngles(glm::vec3(0.0f));
    }
    clickCounter = 0;
}

void ItemClock::clicked() {
    ++clickCounter;
    if (static_cast<float>(clickCounter) <= TURN_COUNT) {
        if (plat::GameObject* hand = minuteHand.get()) {
            // The angle is set from the count and not added up: click 1 gives -30 degrees, click 6
            // gives -180.
            hand->transform().setLocalEulerAngles(
                {0.0f, 0.0f, -180.0f * static_cast<float>(clickCounter) / TURN_COUNT});
        }
        SoundManager& sm = SoundManager::shared();
        sm.playCommonSound(sm.soundsData().justClicked);
        return;
    }
    ItemDefClick::clicked();
    if (auto* r = sr()) {
        r->setSprite(finalSprite);
    }
}

} // namespace game
