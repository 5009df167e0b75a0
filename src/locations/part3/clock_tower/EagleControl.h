#pragma once

#include "locations/part3/clock_tower/MaskWipe.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

class ItemDefDrag_2;

// The dirty eagle figure: the rag put on it rubs along its path and wipes the dirt off mask by mask.
class EagleControl : public plat::Component {
public:
    static constexpr float MASK_REACH = 4.0f;

    std::vector<plat::Handle<plat::SpriteMask>> _masks;
    plat::Handle<ItemDefDrag_2> _rag;
    glm::vec3 _animationStartPosition{0.0f}; // local
    std::vector<glm::vec3> _animationPath;   // local
    plat::AudioClipRef _cleanFigureSound;
    plat::SceneEvent<> OnCleanAnimationComplete;

    void onStarted() override;

private:
    void clean();
};

} // namespace game
