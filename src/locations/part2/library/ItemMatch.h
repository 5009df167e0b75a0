/*
 * A match whose flame follows the touch; two flags keep its listeners from being added twice.
 */
#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/render/Color.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

// A match that catches fire when picked up and burns while it is held.
class ItemMatch : public ItemDefDrag_2 {
public:
    static constexpr const char* FIRE_START = "match light";
    static constexpr const char* FIRE_IDLE = "match idle";

    plat::Handle<plat::SkeletonAnimation> fireAnim;
    // Handed to the flame in onStarted, so a later change does not reach it by itself.
    plat::Color color = plat::Color::white();

    void Initialize(Location* loc) override;
    void onStarted() override;
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void touchUp(bool isDragged) override;

private:
    void animEnded(const plat::TrackEntry& entry);
    void ONMovedBackAfterOutsidePlaced();
    void flameWithMatch();

    // Meaningful while listening_ is true; animEnded uses it to take its listener off the flame.
    plat::ListenerToken animEndedToken_ = 0;
    bool listening_ = false;
    bool subscribed_ = false;
};

} // namespace game
