#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefDrag_2;

// The two teapots: the cold one put on the stove turns into the hot one, steaming and
// rattling its lid; the hot one poured at the cup fills it with tea to find.
class TeapotControl_Kitchen : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _teapot;
    plat::Handle<ItemDefDrag_2> _redTeapotDrag;
    plat::Handle<plat::SpriteRenderer> _teaPotCover;
    plat::Handle<plat::SpriteRenderer> _redTeapot;
    plat::Handle<plat::SpriteRenderer> _redTeapotCover;
    plat::Handle<plat::SpriteRenderer> _redTeapotSteam;
    plat::Handle<plat::SpriteRenderer> _water;
    plat::Handle<plat::SpriteRenderer> FindableCup;
    glm::vec2 _returnPos{0.0f};
    plat::AudioClipRef _kettleWhistle;

    void onStarted() override;
    bool isRattling() const;

private:
    void onStove();
    void rattle();
    void stopRattle();
    void poured();
    void steam(bool shown);

    glm::vec3 _initialCoverLocPos{0.0f};
};

} // namespace game
