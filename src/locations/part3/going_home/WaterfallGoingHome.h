#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

// The waterfall's own murmur, quiet and looping on its source from the start.
class WaterfallGoingHome : public plat::Component {
public:
    static constexpr float VOLUME = 0.2f;

    plat::AudioClipRef _waterfall;
    plat::Handle<plat::AudioSource> _source;

    void onStarted() override;
};

} // namespace game
