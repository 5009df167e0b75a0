#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The ward's window: a swipe opens it, the wind blows a newspaper in, and it lands by the
// cobweb, which shakes. The landing finishes the item.
class NewspaperControl : public ItemInter {
public:
    static constexpr float WINDOW_DURATION = 0.8f;
    static constexpr float PAPER_DELAY = 0.5f;
    static constexpr float PAPER_DURATION = 1.0f;
    static constexpr float WEB_SHAKE_DURATION = 4.0f;

    plat::Handle<plat::GameObject> web;
    plat::Handle<ItemDefClick> newspaperFind;
    plat::Handle<plat::GameObject> paperMove;
    plat::Handle<plat::GameObject> window;
    float windowOpenedPos = 0.0f; // the window's local y when open
    plat::AudioClipRef paperWooshSound;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    void moveNewspaper();
    void paperLanded();

    plat::Handle<plat::GameObject> ntr_;
    bool opened_ = false;
};

} // namespace game
