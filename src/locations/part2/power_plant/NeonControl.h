#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The skull neon behind the metal flap: once the flap is open the pliers cut it free and it
// glows up, ready to be collected.
class NeonControl : public plat::Component {
public:
    static constexpr float GLOW_DUR = 2.0f;
    static constexpr float POP_SCALE = 0.9f;
    static constexpr float POP_DELAY = 1.4f;
    static constexpr float POP_DUR = 0.6f;

    plat::Handle<ItemDefClick> neon;
    plat::Handle<ItemDefDrag_2> plies;
    plat::Handle<plat::GameObject> flapOpen;
    plat::Handle<plat::GameObject> flapClose;
    plat::AudioClipRef metalFlapSound;
    plat::AudioClipRef scullAppearSound;

    bool isFlapOpened() const { return isFlapOpened_; }

    void onStarted() override;
    // Bound in the scene.
    void flapOpened();
    void pliersOpened();

private:
    bool isFlapOpened_ = false;
};

} // namespace game
