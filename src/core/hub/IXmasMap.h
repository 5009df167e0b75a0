#pragma once

#include <functional>

namespace plat {
class GameObject;
}

namespace game {

class NoConnectionScreen;

// The New Year map as the hub opens it: the screen it lifts off, its clicks held until it shows.
class IXmasMap {
public:
    virtual ~IXmasMap() = default;
    virtual void SetLiftOffScreen(plat::GameObject* screen) = 0;
    virtual void enableInteraction(bool enable) = 0;
    virtual void Show(NoConnectionScreen* noConnectionScreen, bool isFromPackMenu, bool& isNewLocationOpened,
                      std::function<void()> onShown) = 0;
};

} // namespace game
