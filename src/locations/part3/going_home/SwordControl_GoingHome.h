#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The sword is taken once its cover and its handle are both on it, in either order.
class SwordControl_GoingHome : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _cover;
    plat::Handle<ItemDefDrag_2> _handle;
    plat::Handle<ItemDefClick> FF_Sword;
    plat::AudioClipRef _sword;

    void onStarted() override;
    void Check();
};

} // namespace game
