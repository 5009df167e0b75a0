#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class AudioSource;
}

namespace game {

// The puzzle cube: side swipes turn it through its pictures; it is found only when solved.
class RubicControl : public ItemDefClick {
public:
    std::vector<plat::Sprite> sprites; // the last one solved
    plat::AudioClipRef rubicCubeTurn;
    int index = 0;
    bool isCollectable = false;

    void onStarted() override;
    void swiped(SwipeDirection dir) override;
    void touchUp(bool) override {}
    void clicked() override;

private:
    plat::Handle<plat::AudioSource> audio_;
};

} // namespace game
