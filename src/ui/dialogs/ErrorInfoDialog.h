#pragma once

#include "platform/scene/Handle.h"
#include "ui/dialogs/DialogOnWire.h"

namespace plat {
class Text;
}

namespace game {

// Tells the player that something could not be loaded; its wording is in the asset.
class ErrorInfoDialog : public DialogOnWire {
public:
    plat::Handle<plat::Text> infoText;
};

} // namespace game
