#pragma once

#include "platform/scene/Handle.h"
#include "ui/hints/HintPanelBase.h"

#include <string>

namespace plat {
class Image;
class Text;
} // namespace plat

namespace game {

// The hint text panel: where the item is, in words, beside the item's own picture. Reopening it
// costs nothing; every show is a "hint used" event.
class HintShownPanel : public HintPanelBase {
public:
    plat::Handle<plat::Text> hintText;
    plat::Handle<plat::Image> itemImage; // the item the hint points at

    PanelType panelType() const override { return PanelType::HINT_SHOWN; }
    void show(Findable* findable = nullptr, std::function<void()> onShown = nullptr) override;
    void setMessage(const std::string& message);
    // The picture of the item the text is about; the goal's card when there is no findable.
    void setItemPicture(const std::string& picture);
};

} // namespace game
