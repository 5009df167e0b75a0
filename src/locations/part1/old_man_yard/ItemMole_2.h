#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

// A mole of the lawn, driven by ItemMoleControl: waits in its hole, pops up and goes back down
// (clickable all the while); a hit stuns it, the last hit knocks it out holding the prize.
class ItemMole_2 : public ItemDefClick {
public:
    static constexpr const char* DIZZY = "K.O.";
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* KO = "dizzy";
    static constexpr const char* SHOW = "pop up";
    static constexpr const char* HIDE = "pop in";

    enum class State { empty = 0, isClickable = 1, dizzy = 2, ko = 3 };

    float downPosDuration = 1.0f;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Action<> hasHiddenCallback;
    std::function<bool()> hitCallback; // true: the last hit
    plat::Action<> collectHit;
    int index = 0;
    State state = State::empty;

    void Initialize(Location* loc) override;
    void clicked() override;
    void calmDown();
    void popUp();
    void knockOut();
    void stopAllTheActions();
    void animEnded(const plat::TrackEntry& entry);

private:
    void play(const char* clip, bool loop);

    ClipReactions clips_;
};

} // namespace game
