#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/vec3.hpp>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The teapot poured at its place: the steam pictures rise into a symbol to find, then the teapot
// goes back.
class SteamSymbolControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> _teaPot;
    plat::Handle<ItemDefClick> FF_Steam;
    plat::Handle<plat::SpriteRenderer> _water;
    std::vector<plat::Handle<plat::SpriteRenderer>> _spritesToFade;
    glm::vec3 _teaPotPos{0.0f};

    void onStarted() override;
    void onDestroyed() override;
    void StartTeaAnimation();

private:
    void teaPoured();

    plat::TweenRef animTween;
    float timer_ = 0.0f;
};

} // namespace game
