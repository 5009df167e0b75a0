#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

class NoConnectionScreen;

// The seasonal map. Stand-in until the maps step.
class MapXmas : public plat::Component {
public:
    plat::Handle<plat::GameObject> liftOffScreen;
    bool isInteractionEnabled = true;
    void Show(NoConnectionScreen* noConnection, bool isFromPacksMenu, std::function<void(bool)> onShown) {
        (void)noConnection;
        (void)isFromPacksMenu;
        if (onShown) {
            onShown(false);
        }
    }
};

} // namespace game
