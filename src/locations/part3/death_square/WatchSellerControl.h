#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ClickCatcher;
class ItemDefDrag_2;

// The watch seller: a click makes him react; a coin given to him opens his coat.
class WatchSellerControl : public plat::Component {
public:
    struct WatchSellerAnimationNames {
        static constexpr const char* idle = "idle";
        static constexpr const char* idle2 = "idle2";
        static constexpr const char* react = "react";
    };

    plat::Handle<plat::SkeletonAnimation> _watchSeller;
    plat::Handle<ClickCatcher> _watchSellerCatcher;
    plat::Handle<ItemDefDrag_2> _coin;
    plat::AudioClipRef _clickSound, _coatSound;

    void onStarted() override;
    void RegisterOnSellerClicked();
    void RegisterCoinPlacementOnSeller();
};

} // namespace game
