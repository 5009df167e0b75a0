#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemInter;

// The dinosaur model under its vines: the scissors cut along it and free the books at its feet.
class TRexControl : public plat::Component {
public:
    static constexpr float SECONDS_PER_POINT = 0.8f;
    static constexpr float SNIP_SECONDS = 0.1f;

    plat::Handle<plat::SpriteRenderer> scissors;
    plat::Sprite scissorsOpened;
    plat::Sprite scissorsClosed;
    std::vector<glm::vec2> scissorsWaypoints; // local
    std::vector<plat::Handle<plat::SpriteRenderer>> vines;
    plat::Handle<ItemInter> booksStack;
    plat::AudioClipRef scissorsSound;

    void onStarted() override;
    void scissorsPlaced();

private:
    plat::Routine cut();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
