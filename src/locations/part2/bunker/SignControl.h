#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The lever that makes the computer screen flicker on; the sign beside it is findable.
class SignControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> signFind;
    plat::Handle<plat::GameObject> signImage;
    plat::Handle<plat::GameObject> compOn;
    plat::Handle<plat::GameObject> compOff;
    plat::Handle<plat::GameObject> leverOff;
    plat::Handle<plat::GameObject> leverOn;
    plat::AudioClipRef electricSound;

    void onStarted() override;
    // Bound in the scene.
    void leverClicked();
    void signCollected();

    plat::Routine blink();

private:
    void screen(bool on);
};

} // namespace game
