#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefDrag_2;

// The toy plane's repair: the glue rubbed on, its mark fading in, and only then the wing fits.
class PlaneControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> wing;
    plat::Handle<ItemDefDrag_2> glue;
    plat::AudioClipRef glueSound;
    plat::Handle<plat::SpriteRenderer> glueOnPlane;
    glm::vec2 startGluingPos{0.0f};
    glm::vec2 endGluingPos{0.0f};
    bool isGlueUsed = false;

    void onStarted() override;
    void OnGluePlaced();

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
