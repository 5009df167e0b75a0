#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/narrative/SheriffTalkingType.h"

#include <functional>
#include <string>

namespace game {

// A simple speech panel for the sheriff: the whole text at once beside his figure, which plays its
// introduction and then the chosen talking pose; the close button comes after a moment.
class NarrativeSherif : public plat::Component {
public:
    static constexpr const char* SHOW_ANIM = "prevew";
    static constexpr const char* THOUGHTFUL_ANIM = "thinking";
    static constexpr const char* HAT_CHECKING_ANIM = "hat check";
    static constexpr float kCloseButtonDelay = 1.2f;

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::Text> messageText;
    plat::Handle<plat::Image> cloudImage;
    plat::Handle<plat::Button> closeButton;
    plat::Action<> closeCallback;
    SheriffTalkingType talkingType = SheriffTalkingType::Thoughtful;
    bool loopTalkingAnim = true;

    void show(const std::string& message, SheriffTalkingType type, bool loop,
              std::function<void()> closeCallbackAction);
    void show(const std::string& message, std::function<void()> closeCallbackAction) {
        show(message, SheriffTalkingType::Thoughtful, true, std::move(closeCallbackAction));
    }
    void hide();

private:
    void stopListening();
    void onAnimationEnded(const std::string& name);

    plat::ListenerToken completeToken_ = 0;
    plat::RoutineHandle closeButtonRoutine_;
};

} // namespace game
