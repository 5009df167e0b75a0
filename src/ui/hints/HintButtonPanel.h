#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"
#include "ui/hints/HintPanelBase.h"

namespace plat {
class Text;
}

namespace game {

// The use-hint panel: one button that spends a hint on the selected icon's item.
class HintButtonPanel : public HintPanelBase {
public:
    plat::Handle<plat::Text> hintCountText; // the cost on the button
    plat::Action<> onUseHintClicked;

    PanelType panelType() const override { return PanelType::HINT_BTN; }
    void show(Findable* findable = nullptr, std::function<void()> onShown = nullptr) override;
    void updateText();
    void hintBtnClicked();
};

} // namespace game
