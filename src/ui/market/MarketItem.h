#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/market/MarketItemData.h"

namespace plat {
class Button;
class Text;
} // namespace plat

namespace game {

// An offer placed in the market dialog; a touch on its button hands its data to the market. Its
// texts are written on each locale change.
class MarketItem : public plat::Component {
public:
    MarketItemData itemData;
    plat::Handle<plat::Button> itemButton;
    plat::Action<const MarketItemData&> OnClicked;

    const MarketItemData& ItemData() const { return itemData; }
    void clicked() { OnClicked.invoke(itemData); }
    void enableInteraction(bool enable);

    void onStarted() override;
    void onDestroyed() override;
    virtual void updateLocalizedTexts() {}

private:
    bool subscribed_ = false;
    plat::ListenerToken localeToken_ = 0;
};

// A large offer: its title and its description with the amount in place of "{0}".
class MarketItemLarge : public MarketItem {
public:
    plat::Handle<plat::Text> title;
    plat::Handle<plat::Text> description;

    void updateLocalizedTexts() override;
    // Shows or hides the row the item sits in.
    virtual void showItem(bool isShown);
};

// A small offer: only its amount, as "x5" (nothing for 0). Its text never changes with the locale.
class MarketItemSmall : public MarketItem {
public:
    plat::Handle<plat::Text> valueText;

    void onStarted() override;
};

} // namespace game
