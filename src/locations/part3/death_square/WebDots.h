#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ClickCatcher;

// One dot of the square's web and the dots a thread joins it to (scene data); the threads drawn
// from it are the web's rules' (WebThreads::ConnectedToDots).
class WebDots : public plat::Component {
public:
    plat::Handle<ClickCatcher> Dot;
    plat::Handle<plat::Collider2D> DotCollider;
    std::vector<plat::Handle<WebDots>> PairDots;
};

} // namespace game
