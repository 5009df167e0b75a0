#include "interaction/swipe/ItemDefSwipe_2.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/CrashReporter.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void ItemDefSwipe_2::swiped(SwipeDirection dir) {
    if (std::find(swipeDirection.begin(), swipeDirection.end(), dir) != swipeDirection.end()) {
        actionFinished();
    }
    OnSwiped.invoke(dir);
}

void ItemDefSwipe_2::playActionFinishedSound() {
    if (swipeSound) {
        SoundManager::PlaySound(swipeSound, 1.0f);
        return;
    }
    // The common sound has been seen missing on devices: leave a trace for the crash report.
    // The manager and its data always exist here, so only the record itself can be missing.
    SoundManager& sm = SoundManager::shared();
    if (!sm.soundsData().swiped.clip) {
        if (auto* crash = engine().findSystem<plat::CrashReporter>()) {
            const std::string loc =
                location() ? std::string(toString(location()->locName())) : std::string("none");
            crash->setCustomKey("info_3", fmt::format("loc:{} audio info is null", loc));
        }
    }
    sm.playCommonSound(sm.soundsData().swiped);
}

} // namespace game
