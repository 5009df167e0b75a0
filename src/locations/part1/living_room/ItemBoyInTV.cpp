/*
 * Links the cat, the cassette and the TV into the final step. activate sends the cat away and
 * makes the cassette usable; dropping the cassette calls playTV, which plays the screen clip once
 * and shows the boy's words in the cloud. The callback passed to the cloud reports the goal as
 * completed.
 */
#include "locations/part1/living_room/ItemBoyInTV.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/part1/living_room/ItemCassette.h"
#include "locations/part1/living_room/ItemCat.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemBoyInTV::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    if (auto* sk = skAnimTV.get()) {
        sk->setAnimation(0, IDLE_TV_ANIM, true);
    }
}

void ItemBoyInTV::activate() {
    if (ItemCat* c = cat.get()) {
        c->moveAway();
    }
    if (ItemCassette* c = cassette.get()) {
        c->enableInteraction(true);
    }
}

void ItemBoyInTV::playTV() {
    if (auto* sk = skAnimTV.get()) {
        sk->setAnimation(0, PLAY_TV_ANIM, false);
    }
    if (LivingRoomSounds* s = livingRoomSoundsOf(location())) {
        SoundManager::shared().PlaySound(audioSource.get(), s->tvSwitchON.clip, false, 0.0f);
    }
    // The callback is given to the cloud, so it holds a handle in case this object is gone when it
    // runs.
    plat::Handle<ItemBoyInTV> self(this);
    auto done = [self] {
        if (ItemBoyInTV* b = self.get()) {
            b->lastActionCompletedCallback.invoke(true);
        }
    };
    const LocationSpecificText* texts = location() ? location()->DialogTexts() : nullptr;
    NarrativeCloud* cloud = narrativeCloud.get();
    // Without a cloud or texts nothing else would call done, so the goal is completed at once.
    if (!cloud || !texts) {
        done();
        return;
    }
    cloud->Show(LocalExtension::ConvertToNarrative(texts->boySpeaksFromTV_DVD), done);
}

} // namespace game
