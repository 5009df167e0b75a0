#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game::PlayRoom {
class ObjectsPool;
}

namespace game::PlayRoom::Games::Platformer {

class Platform;

// Lays out the platformer's row from a pool: the first platform at the start position, standing
// still, every later one sliding in the stretch after the last; a platform that leaves on the
// left comes back at the right end.
class PlatformsFactory : public plat::Component {
public:
    plat::Handle<ObjectsPool> platformsPool;
    float movingSpeed = 0.5f;
    plat::Handle<plat::GameObject> platformStartPos;
    plat::Handle<plat::GameObject> disappearPos;
    float movingAreaRange = 0.0f; // nothing reads it
    plat::Handle<Platform> last;

    void Init();
    void CreatePlatform(int count);
    void ResetAllPlatforms();
};

} // namespace game::PlayRoom::Games::Platformer
