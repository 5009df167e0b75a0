#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/common/IInputInfo.h"

namespace game::PlayRoom::InputData {

// A shot of the ducks gun: its aim mark, read by the game at once for where it was.
class DucksInputInfo : public IInputInfo {
public:
    explicit DucksInputInfo(plat::GameObject* aim) : currentAimPosition(aim) {}

    plat::Handle<plat::GameObject> currentAimPosition;
};

} // namespace game::PlayRoom::InputData
