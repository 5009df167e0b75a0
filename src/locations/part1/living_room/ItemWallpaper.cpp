/*
 * Adds an endless flutter to a swipe-away item, stops it when the item is finished and plays the
 * tearing sound from the living room's set.
 */
#include "locations/part1/living_room/ItemWallpaper.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemWallpaper::Initialize(Location* loc) {
    ItemWhoHidesFindable::Initialize(loc);
    plat::TweenManager& tweens = engine().tweens();
    seq = tweens.sequence(gameObject());
    // A 2 second rest and a 3 second punch make a 5 second round, repeated without end.
    seq.appendInterval(2.0f);
    seq.append(
        tweens.punchScale(gameObject(), {0.0f, -0.016f, 0.0f}, 3.0f, 1, 1.0f).setEase(plat::Ease::Linear));
    seq.setLoops(-1);
}

void ItemWallpaper::actionFinished() {
    // The loop never ends by itself, so it is killed before the base class finishes the item;
    // otherwise it would go on changing the scale.
    engine().tweens().killTweensOf(gameObject());
    ItemWhoHidesFindable::actionFinished();
}

void ItemWallpaper::playActionFinishedSound() {
    if (LivingRoomSounds* s = livingRoomSoundsOf(location())) {
        SoundManager::shared().playLocationSound(s->wallpaperTear, 0.0f);
    }
}

} // namespace game
