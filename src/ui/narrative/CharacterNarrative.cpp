/*
 * Runs one speech window from show to close. ShowDialog and ShowMonolog pick their cloud, text,
 * fitter and arrow, and show opens the window, lowers the music and hands the message in parts to
 * the typing component. That component reports back through the listener methods, which reveal the
 * letters, switch the figure between speech and idle and move the arrow, until OnTypingOver closes
 * the window. The state isOpened_ ties both ends together: the show that finds it false remembers
 * the music volume, and the hide that finds it true runs the callbacks and settles the volume.
 */
#include "ui/narrative/CharacterNarrative.h"

#include "core/sound/SoundManager.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/narrative/DialogsMessageSplitter.h"
#include "ui/narrative/SpeechWindowLayout.h"
#include "ui/narrative/SpeechWindowMotion.h"

#include <cmath>
#include <memory>

namespace game {

namespace {
// A factor on the current volume, not a fixed level: 0.8 becomes 0.36 while a line is open.
constexpr float kMusicShare = 0.45f;
constexpr float kCloseButtonDelay = 0.5f;
constexpr float kArrowDrop = 6.0f;
// One way only: down and back up takes 0.56 seconds.
constexpr float kArrowHalfPeriod = 0.28f;
constexpr float kArrowDelay = 0.3f;
} // namespace

void CharacterNarrative::onCreated() {
    ensureLayout();
    applyTextDirection();
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        plat::Handle<CharacterNarrative> self(this);
        localeToken_ = loc->localeChanged.add([self](const plat::LocaleInfo&) {
            if (CharacterNarrative* w = self.get()) {
                w->applyTextDirection();
            }
        });
    }
}

void CharacterNarrative::onStarted() {
    // Closed until a show. Not in onCreated: components created with it on the same object (the
    // controller) are set up first.
    if (!isOpened_) {
        // Skipped when a show came before the start, or that line would vanish at once.
        gameObject().setActive(false);
    }
}

void CharacterNarrative::onDestroyed() {
    // Zero means no subscription, as when onCreated found no localization system.
    if (localeToken_ != 0) {
        if (auto* loc = engine().findSystem<plat::Localization>()) {
            loc->localeChanged.remove(localeToken_);
        }
        localeToken_ = 0;
    }
}

void CharacterNarrative::ensureLayout() {
    // Fitters and arrows are not tested here. They may stay null, so the code below checks them
    // before use.
    if (!messageDialogText || !messageMonologText || !cloudDialog || !cloudMonolog) {
        SpeechWindowLayout::build(*this);
    }
}

void CharacterNarrative::applyTextDirection() {
    auto* loc = engine().findSystem<plat::Localization>();
    // Only Arabic counts as right to left. Without a localization system both texts run left to
    // right.
    const bool rtl = loc && loc->selectedLocale().languageCode() == "ar";
    for (plat::Text* t : {messageDialogText.get(), messageMonologText.get()}) {
        if (t) {
            t->setRightToLeft(rtl);
        }
    }
}

std::string CharacterNarrative::GetIdleAnim() const {
    // Any skin but RadadCloth gets the second set. A window with another figure overrides both
    // name methods.
    return skin == SheriffSkin::RadadCloth ? "1_idle" : "2_idle";
}

std::string CharacterNarrative::GetSpeechAnim() const {
    return skin == SheriffSkin::RadadCloth ? "1_speech" : "2_speech";
}

void CharacterNarrative::ShowDialog(const Narrative& narrative, bool isLeft,
                                    std::function<void()> closeCallbackAction) {
    // Must come before the handles are read for the Layout, since building the layout can fill
    // them.
    ensureLayout();
    show(narrative, isLeft,
         {cloudDialog.get(), messageDialogText.get(), tmpDialogFontSizeFitter.get(), arrowDialog.get(),
          arrowDialogOriginY},
         std::move(closeCallbackAction));
}

void CharacterNarrative::ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction) {
    ensureLayout();
    show(narrative, true,
         {cloudMonolog.get(), messageMonologText.get(), tmpMonologFontSizeFitter.get(), arrowMonolog.get(),
          arrowMonologOriginY},
         std::move(closeCallbackAction));
}

plat::Routine CharacterNarrative::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                         std::function<void()> closeCallbackAction) {
    // Shared: the window may close after the waiting routine was stopped.
    auto closed = std::make_shared<bool>(false);
    ShowDialog(narrative, isLeft, [closed, closeCallbackAction] {
        *closed = true;
        // Calling an empty std::function would throw, so a caller without a callback is allowed
        // for here.
        if (closeCallbackAction) {
            closeCallbackAction();
        }
    });
    // Typing the last letter does not end the wait. It ends once hide has run the callback, even
    // if other lines were shown over this one meanwhile.
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

plat::Routine CharacterNarrative::ShowMonologWaitForClose(Narrative narrative,
                                                          std::function<void()> closeCallbackAction) {
    auto closed = std::make_shared<bool>(false);
    ShowMonolog(narrative, [closed, closeCallbackAction] {
        *closed = true;
        if (closeCallbackAction) {
            closeCallbackAction();
        }
    });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

void CharacterNarrative::show(const Narrative& narrative, bool isLeft, const Layout& layout,
                              std::function<void()> callback) {
    // The window deactivates its own object when it closes, so each show has to turn it on again.
    gameObject().setActive(true);
    if (callback) {
        // Callbacks add up: when a second line replaces an open one, the callbacks of both run at
        // the one close.
        closeCallback.add(std::move(callback));
    }
    arrow_ = layout.arrow;
    arrowOriginY_ = layout.arrowOriginY;
    // A line shown over an open one finds the music already lowered: it keeps the volume from
    // before the first, which the close gives back.
    if (!isOpened_) {
        SoundManager& sound = SoundManager::shared();
        bgMusicVolumeBeforeShowing_ = sound.GetBgMusicVolume();
        sound.SetBgMusicVolume(bgMusicVolumeBeforeShowing_ * kMusicShare);
    }
    // Set only after the volume step, which needs to know whether the window was open before this
    // call.
    isOpened_ = true;
    // The tween may still move the arrow of the line being replaced. It is held apart from arrow_,
    // so it can be killed although arrow_ has already changed.
    stopArrow();
    if (layout.arrow) {
        layout.arrow->gameObject().setActive(false);
    }

    SpeechWindowMotion::showOnly(
        {cloudDialog.get(), cloudMonolog.get(), messageDialogText.get(), messageMonologText.get()},
        layout.cloud, layout.message);
    currentCloud_ = layout.cloud;
    // The cross sits on the corner of the cloud it closes, whichever cloud that is.
    if (plat::Button* close = closeButton.get(); close && layout.cloud) {
        const plat::RectTransform& cloud = layout.cloud->rectTransform();
        // Centre plus half the size gives the top right corner. A cloud at (0, 40) of 1000 by 280
        // has it at (500, 180), which puts the cross at (530, 170).
        plat::RectTransform::of(close->gameObject())
            .setAnchoredPosition(cloud.anchoredPosition() + cloud.sizeDelta() * 0.5f +
                                 CLOSE_BUTTON_FROM_CORNER);
    }
    currentMessage_ = layout.message;
    currentFontSizeFitter_ = layout.fitter;

    SpeechWindowMotion::mirror(itemsParent.get(), layout.message, isLeft);
    if (plat::Text* text = layout.message) {
        // Clears the previous line and lifts the letter limit that a half-typed part may have left
        // behind.
        text->setText("");
        text->setMaxVisibleCharacters(plat::Text::kAllCharacters);
        text->setAutoSizeContainer(false);
    }

    if (plat::SkeletonAnimation* figure = sheriffAnim.get()) {
        figure->clearTracks();
        figure->setToSetupPose();
        figure->setAnimation(0, GetIdleAnim(), true);
    }

    if (layout.message) {
        SpeechWindowMotion::fadeIn(*layout.message);
    }
    if (layout.cloud) {
        SpeechWindowMotion::fadeIn(*layout.cloud);
    }

    // Only one delayed cross may be pending, or the routine of the earlier line would still act on
    // its own, shorter remaining delay.
    if (closeButtonRoutine_.isRunning()) {
        stopRoutine(closeButtonRoutine_);
    }
    closeButtonRoutine_ = startRoutine(SpeechWindowMotion::showLater(closeButton, kCloseButtonDelay));

    std::vector<std::string> parts;
    // The limit is counted in UTF-16 units: a message of 70 stays one part, one of 71 goes to the
    // splitter.
    if (plat::Utf16::length(narrative.Message) <= MAX_LETTERS_COUNT_IN_MESSAGE) {
        parts.push_back(narrative.Message);
    } else {
        parts = DialogsMessageSplitter::splitMessageCustom(narrative.Message, MAX_LETTERS_COUNT_IN_MESSAGE);
    }
    if (DialogsTextTyping* typing = dialogsTextTyping.get()) {
        // Started last, because the typing reports to this window and OnPartTypingStarted needs
        // the current message, fitter and arrow to be set.
        typing->startTyping(std::move(parts), this);
    }
}

void CharacterNarrative::OnPartTypingStarted(const std::string& partText) {
    plat::Text* text = currentMessage_.get();
    if (text) {
        // The whole part is laid out at once; typing reveals it unit by unit.
        text->setText(partText);
        // Counter and limit restart together. For a part of two units the limit then goes 0, 1, 2.
        typedUnits_ = 0;
        text->setMaxVisibleCharacters(0);
    }
    if (plat::Text* fitter = currentFontSizeFitter_.get()) {
        // The fitter gets the same text and is updated at once, so that the size read from it
        // belongs to this part and not to the one before.
        fitter->setText(partText);
        fitter->forceUpdate();
        if (text) {
            text->setFontSize(fitter->usedFontSize());
        }
    }
    if (plat::SkeletonAnimation* figure = sheriffAnim.get()) {
        figure->setAnimation(0, GetSpeechAnim(), true);
    }
    stopArrow();
    if (plat::RectTransform* a = arrow_.get()) {
        a->gameObject().setActive(false);
    }
}

void CharacterNarrative::OnLetterTyped(char16_t) {
    if (plat::Text* text = currentMessage_.get()) {
        // The character itself is not needed, only the fact that one more unit is out.
        text->setMaxVisibleCharacters(++typedUnits_);
    }
}

void CharacterNarrative::OnPartTypingFinished(const std::string& partText) {
    if (plat::SkeletonAnimation* figure = sheriffAnim.get()) {
        figure->setAnimation(0, GetIdleAnim(), true);
    }
    if (plat::Text* text = currentMessage_.get()) {
        // Sets the full text and drops the limit, so a part that was cut short shows completely
        // even if fewer letters were reported.
        text->setText(partText);
        text->setMaxVisibleCharacters(plat::Text::kAllCharacters);
    }
    plat::RectTransform* a = arrow_.get();
    if (!a) {
        return;
    }
    a->gameObject().setActive(true);
    stopArrow();
    // The tween starts from the current height. With an origin of 0, an arrow stopped at -2 would
    // otherwise swing between -2 and -6 from then on.
    setArrowY(arrowOriginY_);
    plat::Handle<plat::RectTransform> arrowRef(a);
    // Loops without end between the origin and 6 units below it, so stopArrow has to kill it. The
    // handle in both lambdas covers an arrow destroyed meanwhile.
    arrowTween_ = engine()
                      .tweens()
                      .to<float>(
                          *a, [arrowRef] { return arrowRef ? arrowRef->anchoredPosition().y : 0.0f; },
                          [arrowRef](const float& y) {
                              if (arrowRef) {
                                  arrowRef->setAnchoredPosition({arrowRef->anchoredPosition().x, y});
                              }
                          },
                          arrowOriginY_ - kArrowDrop, kArrowHalfPeriod)
                      .setLoops(-1, plat::LoopType::Yoyo)
                      .setDelay(kArrowDelay);
}

void CharacterNarrative::OnTypingOver() {
    stopArrow();
    // Puts the arrow back in place, as killing the tween leaves it at whatever height it had
    // reached.
    setArrowY(arrowOriginY_);
    hide();
}

void CharacterNarrative::stopArrow() {
    if (arrowTween_.isActive()) {
        arrowTween_.kill();
    }
}

void CharacterNarrative::setArrowY(float y) {
    if (plat::RectTransform* a = arrow_.get()) {
        a->setAnchoredPosition({a->anchoredPosition().x, y});
    }
}

void CharacterNarrative::narrativeButtonClicked() {
    if (DialogsTextTyping* typing = dialogsTextTyping.get()) {
        // A touch does not close the window here. The typing component decides what it means, and
        // the end of the line comes back through OnTypingOver.
        typing->skipOrClose();
    }
}

void CharacterNarrative::hide() {
    if (!isOpened_) {
        // Nothing is shown: no callbacks wait, and the music keeps its volume.
        gameObject().setActive(false);
        return;
    }
    // Cleared before the callbacks run, so a line opened by one of them counts as a fresh opening
    // and the test below can tell that it happened.
    isOpened_ = false;
    gameObject().setActive(false);
    // Taken out first: a callback that opens the next line adds that line's callback afresh.
    plat::Action<> callbacks = std::move(closeCallback);
    closeCallback.clear();
    // Kept aside because a show inside a callback overwrites the member. With 0.8 before this line
    // the music is at 0.36, and that show would remember 0.36 and play at 0.162. The copy brings
    // back 0.8 and 0.36.
    const float remembered = bgMusicVolumeBeforeShowing_;
    callbacks.invoke();
    SoundManager& sound = SoundManager::shared();
    if (isOpened_) {
        // The next line was opened while the music was still lowered for this one: it lowers from
        // the volume before this line, and gives that back when it closes.
        bgMusicVolumeBeforeShowing_ = remembered;
        sound.SetBgMusicVolume(remembered * kMusicShare);
    } else {
        sound.SetBgMusicVolume(remembered);
    }
}

} // namespace game
