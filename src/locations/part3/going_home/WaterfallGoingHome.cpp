/*
 * Sets the source's volume before starting the looping clip on it; with no source, nothing is
 * played at all.
 */
#include "locations/part3/going_home/WaterfallGoingHome.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace game {

void WaterfallGoingHome::onStarted() {
    plat::AudioSource* source = _source.get();
    if (!source) {
        return;
    }
    source->setVolume(VOLUME);
    SoundManager::shared().PlaySound(source, _waterfall, true, 0.0f);
}

} // namespace game
