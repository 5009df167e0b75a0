#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

// A mole that times itself: once popped up it goes down on its own and reports when it is back
// in its hole; a hit stuns it, the last hit knocks it out. The lawn drives ItemMole_2 instead.
class ItemMole : public ItemDefClick {
public:
    static constexpr const char* DIZZY = "dizzy";
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* KO = "K.O.";
    static constexpr const char* SHOW = "pop up";
    static constexpr const char* HIDE = "pop in";

    enum class State { empty = 0, moving_up = 1, moving_down = 2, up = 3, down = 4, dizzy = 5, ko = 6 };

    float downPosDuration = 1.0f;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Action<> hasHiddenCallback;
    std::function<bool()> hitCallback; // true: the last hit
    plat::Action<> collectHit;
    State state = State::empty;

    void Initialize(Location* loc) override;
    void clicked() override;
    void calmDown();
    void popUp();
    void popDown();
    void knockOut();
    void stopAllTheActions();
    void animEnded(const plat::TrackEntry& entry);

private:
    plat::Routine delayer();
    void play(const char* clip, bool loop);

    ClipReactions clips_;
};

} // namespace game
