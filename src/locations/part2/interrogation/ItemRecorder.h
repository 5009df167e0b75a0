#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

class ItemDefClick;

// The tape recorder: a double click opens its flap and frees the cassette inside.
class ItemRecorder : public ItemInter {
public:
    plat::Handle<ItemDefClick> cassette;
    plat::Handle<plat::GameObject> flapOpened;
    plat::Handle<plat::GameObject> flapClosed;

    void Initialize(Location* loc) override;
    void doubleClicked() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
