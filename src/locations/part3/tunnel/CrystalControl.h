#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The crystal frozen in the ice: the torch from the wall melts it free. Taking the torch puts out
// its light on the wall until it is let go; once the ice is gone the torch only goes back.
class CrystalControl : public plat::Component {
public:
    static constexpr float PIECE_FADE = 0.4f;
    static constexpr float PIECE_STEP = 0.35f;

    plat::Handle<ItemDefClick> crystal;
    plat::Handle<ItemDefDrag_2> fireDrag;
    plat::Handle<plat::GameObject> fireOnIce;
    plat::Handle<plat::GameObject> lightOnWall;
    std::vector<plat::Handle<plat::SpriteRenderer>> icePieces;
    plat::AudioClipRef torchClip;
    plat::Handle<plat::AudioSource> audioSource;

    bool isMelted() const { return _melted; }

    void onStarted() override;
    // Bound to the torch's placement on the ice.
    void OnFirePlaced();

    plat::Routine Melting();

private:
    void addTorchHandlers();
    void removeTorchHandlers();

    glm::vec3 _torchPos{0.0f};
    glm::vec3 _torchEuler{0.0f};
    plat::ListenerToken _down = 0;
    plat::ListenerToken _up = 0;
    bool _melted = false;
};

} // namespace game
