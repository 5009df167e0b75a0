#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemInter;

// The owl sculpture with a slot for a coin: fed, it turns and the bookshelf beside it slides
// away, uncovering a picture; the picture turned aside shows the wall safe.
class CoinControl : public plat::Component {
public:
    static constexpr float TURN_DUR = 1.0f;

    plat::Handle<plat::GameObject> bookShelf;
    plat::Handle<plat::GameObject> sculpture;
    plat::Handle<ItemInter> picture;
    plat::Handle<plat::GameObject> safe;
    plat::AudioClipRef shelfMoveSound;
    glm::vec2 shelTargetPos{0.0f};
    float sculptureTargetRot = 0.0f;
    float picTargetRot = 0.0f;

    void onStarted() override;
    // Bound in the scene.
    void sculptureMoved();
    void pictureMoved();
};

} // namespace game
