#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ArcadeSounds;
class WiresGame;

// The robot that will not start: its first click opens its flap on the wires; once every wire is
// on its own target it switches on, and a click finds it.
class IteRobo : public ItemDefClick {
public:
    plat::Handle<plat::GameObject> flapOpened;
    plat::Handle<WiresGame> game;
    std::optional<plat::Sprite> activeState;
    std::optional<plat::Sprite> disabledState;
    plat::Handle<plat::AudioSource> openedFlapAS;
    std::vector<int> answer; // for each wire, the target it belongs on
    bool isActivated = false;

    void Initialize(Location* loc) override;
    void clicked() override;
    void activate();

private:
    ArcadeSounds* sounds_ = nullptr;
};

} // namespace game
