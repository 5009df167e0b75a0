#pragma once

#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/hud/IUIItemClickable.h"

namespace plat {
class RectTransform;
class Text;
} // namespace plat

namespace game {

// The goal's icon: hidden in the bar until it rises out of it, with the goal's caption (shown
// with it) and a pointing hand that slides down onto it.
class UIIconLastItem : public plat::Component, public IUIItemClickable {
public:
    static constexpr float HINT_MOVE_UP_DURATION = 1.0f;
    static constexpr float HAND_ANIM_DURATION = 0.6f;
    static constexpr float showHintPanelAnimDuration = 1.6f;

    int index = 0;
    plat::Handle<plat::Text> findClueText;
    plat::Handle<plat::GameObject> caption; // holds findClueText
    plat::Action<IUIItemClickable*> onIconSelected;
    plat::Handle<plat::RectTransform> tr;
    plat::Handle<plat::RectTransform> hand;
    float handTopPos = 0.0f;
    plat::LocalizedString currentLocalizeString;

    void onCreated() override;
    void onDestroyed() override;

    void setUp(const plat::LocalizedString& clueText, int ind);
    void updateText();
    void show();
    void hide();
    plat::Routine moveUp();
    void reset() { onIconSelected.clear(); }
    void clicked() { onIconSelected.invoke(this); }

    int getItemIndex() const override { return index; }
    void itemClicked() override { onIconSelected.invoke(this); }
    bool IsLastElement() const override { return true; }

private:
    plat::ListenerToken localeToken_ = 0;
    bool subscribed_ = false;
};

} // namespace game
