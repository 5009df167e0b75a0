#pragma once

#include "data/PartData.h"
#include "platform/scene/Handle.h"
#include "ui/dialogs/DialogOnWire.h"

namespace plat {
class Image;
class Text;
} // namespace plat

namespace game {

// Tells the player that a story part is over and the next one is ready.
class PartCompletedDialog : public DialogOnWire {
public:
    plat::Handle<plat::Image> locationIcon;
    plat::Handle<plat::Text> partOverText;
    plat::Handle<plat::Text> partReadyText;

    const PartData& partData() const { return _partData; }
    void SetData(const PartData& data);
    void OnFacebookClicked();

protected:
    PartData _partData;
};

} // namespace game
