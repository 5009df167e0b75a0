/*
 * Shows a message beside an animated figure. The introduction plays on track 0, and its end starts
 * the talking pose from the type and loop flag that show stored. Meanwhile the text and cloud fade
 * in and a routine brings the close button later. Close callbacks gather until hide runs them.
 */
#include "ui/narrative/NarrativeSherif.h"

#include "platform/anim/TrackEntry.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/SpeechWindowMotion.h"

namespace game {

void NarrativeSherif::show(const std::string& message, SheriffTalkingType type, bool loop,
                           std::function<void()> closeCallbackAction) {
    gameObject().setActive(true);
    if (closeCallbackAction) {
        closeCallback.add(std::move(closeCallbackAction));
    }
    talkingType = type;
    loopTalkingAnim = loop;
    if (plat::Text* t = messageText.get()) {
        t->setText(message);
    }
    if (plat::SkeletonAnimation* figure = skAnim.get()) {
        // An introduction cut short by a new show still has its listener. Without this its token
        // would be overwritten and the listener could no longer be removed.
        stopListening();
        figure->clearTracks();
        figure->setToSetupPose();
        plat::Handle<NarrativeSherif> self(this);
        completeToken_ = figure->onComplete.add([self](plat::TrackEntry& entry) {
            if (NarrativeSherif* panel = self.get()) {
                panel->onAnimationEnded(entry.animationName());
            }
        });
        figure->setAnimation(0, SHOW_ANIM, false);
    }
    if (plat::Text* t = messageText.get()) {
        SpeechWindowMotion::fadeIn(*t);
    }
    if (plat::Image* cloud = cloudImage.get()) {
        SpeechWindowMotion::fadeIn(*cloud);
    }
    // If the panel is shown again after 1.0 seconds, the old routine would bring the button 0.2
    // seconds later instead of the full 1.2.
    if (closeButtonRoutine_.isRunning()) {
        stopRoutine(closeButtonRoutine_);
    }
    closeButtonRoutine_ = startRoutine(SpeechWindowMotion::showLater(closeButton, kCloseButtonDelay));
}

void NarrativeSherif::onAnimationEnded(const std::string& name) {
    // Only the first end counts.
    stopListening();
    if (name != SHOW_ANIM) {
        return;
    }
    if (plat::SkeletonAnimation* figure = skAnim.get()) {
        figure->setAnimation(
            0, talkingType == SheriffTalkingType::HatChecking ? HAT_CHECKING_ANIM : THOUGHTFUL_ANIM,
            loopTalkingAnim);
    }
}

void NarrativeSherif::stopListening() {
    // A token of 0 means no listener is registered, so repeated calls do nothing.
    if (completeToken_ != 0) {
        if (plat::SkeletonAnimation* figure = skAnim.get()) {
            figure->onComplete.remove(completeToken_);
        }
        completeToken_ = 0;
    }
}

void NarrativeSherif::hide() {
    gameObject().setActive(false);
    // The list is emptied before the callbacks run, so one added meanwhile waits for the next
    // hide.
    plat::Action<> callbacks = std::move(closeCallback);
    closeCallback.clear();
    callbacks.invoke();
    stopListening();
}

} // namespace game
