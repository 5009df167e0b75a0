#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace plat {
class GameObject;
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;
class ItemMug;

// The woman at her desk drinks her tea in three sips, one for each time the mug is brought to
// her; the empty mug, tipped over, lets the teabag out.
class TeabagControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* DRINKS_PREFIX = "drink_";
    static constexpr const char* CLICK = "click_";
    static constexpr const char* CLICK_EMPTY = "click_end";
    static constexpr int SIPS = 3;

    plat::Handle<ItemDefClick> teabag;
    plat::Handle<ItemMug> mug;
    plat::Handle<ItemDefSwipe_2> mugToSwipe;
    plat::Handle<plat::GameObject> mugEmpty;
    plat::Handle<plat::SkeletonAnimation> womenAnim;
    std::vector<plat::Sprite> mugSprites; // full first
    plat::AudioClipRef womenWowSound;
    plat::AudioClipRef sippingTeaSound_1;
    plat::AudioClipRef sippingTeaSound_2;

    int mugMoveCounter() const { return mugMoveCounter_; }
    bool isSwiped() const { return isSwiped_; }

    void onStarted() override;
    // Bound in the scene.
    void womenClicked();
    void mugSwiped();

private:
    bool mugMoved();
    void animStarted(const plat::TrackEntry& entry);
    void animEnded(const plat::TrackEntry& entry);
    void eventCalled();
    bool mugIsEmpty() const;

    int mugMoveCounter_ = 0;
    bool isSwiped_ = false;
};

} // namespace game
