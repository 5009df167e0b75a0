#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The squirrel outside the window: it runs to and fro until the window is swiped open, then
// comes to sit there and takes the nut.
class SquirellControl : public plat::Component {
public:
    enum class SquirellAnimNames { running = 0, idle = 1, idle_2 = 2 };
    static const char* nameOf(SquirellAnimNames n);
    static constexpr float RUN_DURATION = 2.0f;
    static constexpr float PAUSE = 2.0f;

    plat::Handle<plat::SkeletonAnimation> _squirell;
    plat::Handle<ItemMovedAfterSwiped> _window;
    plat::Handle<ItemDefDrag_2> _squirellNut;
    glm::vec2 _destPos{0.0f};
    glm::vec2 _sittingPos{0.0f};

    void onStarted() override;
    bool canGiveNut() const { return _canGiveNut; }

private:
    plat::Routine start();
    plat::Routine run();
    void loop(SquirellAnimNames clip);

    bool _canGiveNut = false;
};

} // namespace game
