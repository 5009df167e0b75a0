/*
 * Shows a speech line in a scrolling cloud and keeps it open until the close button is pressed. If
 * the clouds are not wired, it first builds a figure, two clouds and a close button, plus a canvas
 * where none is found. ShowDialog and ShowMonolog pick the cloud, then show opens the window,
 * lowers the music and passes the whole line to that cloud. OnNarrativeCloseButtonClicked undoes
 * this and runs the callbacks collected since the window opened. A line shown over an open one
 * adds its callback but leaves the remembered volume alone.
 */
#include "ui/narrative/CharacterNarrative_Scrollable.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/SkeletonData.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "ui/narrative/NarrativeCloudGestureDetectorUI.h"
#include "ui/narrative/SpeechWindowMotion.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace game {

namespace {

constexpr plat::Color kCloudColor{1.0f, 0.98f, 0.92f, 1.0f}; // paper, under black letters
constexpr plat::Color kBarColor{0.55f, 0.45f, 0.35f, 1.0f};

// Leaves the anchors alone, so a caller that needs other ones sets them itself, as buildLayout
// does for ItemsParent.
plat::RectTransform& place(plat::GameObject& go, glm::vec2 position, glm::vec2 size) {
    auto& rect = plat::RectTransform::of(go);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return rect;
}

// Plain pointers into the newly built objects, which buildLayout copies into the window's own
// members.
struct VoicedCloud {
    NarrativeCloud_Scrollable* cloud;
    plat::Text* text;
    plat::RectTransform* arrow;
};

// A paper cloud that masks its text; its image takes the scroll touches, a scroll bar at its edge.
VoicedCloud buildCloud(plat::Engine& e, plat::GameObject& parent, const std::string& name, glm::vec2 at,
                       glm::vec2 size) {
    auto& cloudGo = e.createObject("VoicedCloud" + name, &parent);
    place(cloudGo, at, size);
    auto& image = cloudGo.addComponent<plat::Image>();
    image.setColor(kCloudColor);
    // A quarter of the height: a cloud 280 high gets a radius of 70.
    image.setCornerRadius(size.y * 0.25f);
    cloudGo.addComponent<plat::RectMask>();
    cloudGo.addComponent<NarrativeCloudGestureDetectorUI>();

    // Leaves a margin and room for the bar. A cloud of 1000 by 280 gives a text area of 880 by
    // 220, and the shift of 20 to the left makes it end at x 420, clear of the bar, which starts
    // at 452.
    const glm::vec2 textSize = size - glm::vec2(120.0f, 60.0f);
    auto& textGo = e.createObject("Message" + name + "Text", &cloudGo);
    place(textGo, {-20.0f, 0.0f}, textSize);
    auto& text = textGo.addComponent<plat::Text>();
    // Text, bar and pointer refuse touches, so that these reach the cloud's image.
    text.setRaycastTarget(false);
    text.setWrap(true);
    text.setColor(plat::Color::black());
    text.setAlignment(plat::HorizontalAlignment::Left, plat::VerticalAlignment::Top);
    text.setFontSize(40.0f);

    auto& barGo = e.createObject("ScrollBar", &cloudGo);
    place(barGo, {size.x * 0.5f - 40.0f, 0.0f}, {16.0f, textSize.y});
    auto& bar = barGo.addComponent<plat::Image>();
    bar.setColor(kBarColor);
    bar.setRaycastTarget(false);
    auto& pointerGo = e.createObject("Pointer", &barGo);
    auto& pointerRect = place(pointerGo, {0.0f, textSize.y * 0.5f - 20.0f}, {24.0f, 40.0f});
    auto& pointer = pointerGo.addComponent<plat::Image>();
    pointer.setColor({0.2f, 0.15f, 0.1f, 1.0f});
    pointer.setRaycastTarget(false);

    auto& scroll = cloudGo.addComponent<NarrativeCloud_Scroll>();
    scroll._text = &text;
    scroll._scrollBg = &barGo;
    scroll._scrollPointer = &pointerRect.gameObject();
    // The pointer is 40 high, so its centre stays 20 inside both ends of the bar: for a text
    // height of 220 it runs from 90 down to -90. The start has to match the place the pointer was
    // given above.
    scroll._startPointerYPos = textSize.y * 0.5f - 20.0f;
    scroll._endPointerYPos = -textSize.y * 0.5f + 20.0f;

    auto& arrowGo = e.createObject("Arrow" + name, &cloudGo);
    auto& arrow = place(arrowGo, {size.x * 0.5f - 50.0f, -size.y * 0.5f + 30.0f}, {36.0f, 36.0f});
    arrowGo.addComponent<plat::Image>().setRaycastTarget(false);
    // Hidden at first, and show hides it again for each new line.
    arrowGo.setActive(false);

    auto& cloud = cloudGo.addComponent<NarrativeCloud_Scrollable>();
    cloud._text = &text;
    cloud._scroll = &scroll;
    cloudGo.setActive(false);
    return {&cloud, &text, &arrow};
}

std::shared_ptr<const plat::SkeletonData> figureData() {
    auto data = std::make_shared<plat::SkeletonData>();
    // These are all the names that GetIdleAnim and GetSpeechAnim below can return, so each skin
    // finds its animation.
    for (const char* name : {"1_idle", "1_speech", "2_idle", "2_speech"}) {
        data->addAnimation(name, 1.0f);
    }
    return data;
}

} // namespace

void CharacterNarrative_Scrollable::onCreated() {
    ensureLayout();
}

void CharacterNarrative_Scrollable::onStarted() {
    // A line shown before the start has already set isOpened_ and must stay visible.
    if (!isOpened_) {
        gameObject().setActive(false);
    }
}

void CharacterNarrative_Scrollable::ensureLayout() {
    // One missing cloud is enough for a full build, which then replaces the other cloud and its
    // text and arrow as well.
    if (!_narrativeCloudDialog || !_narrativeCloudMonolog) {
        buildLayout();
    }
}

void CharacterNarrative_Scrollable::buildLayout() {
    plat::Engine& e = engine();
    // Lives to the end of the method, so the batch spans the creation of all the objects below.
    plat::Engine::Batch batch(e);
    plat::GameObject& root = gameObject();
    if (!root.getComponentInParent<plat::Canvas>()) {
        root.addComponent<plat::Canvas>();
    }
    // Anchors in opposite corners with no extra size make the root fill its parent.
    plat::RectTransform::of(root).setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    plat::RectTransform::of(root).setSizeDelta({0.0f, 0.0f});

    auto& items = e.createObject("ItemsParent", &root);
    // Set before place, whose position counts from the anchors: the items sit 220 above the middle
    // of the bottom edge.
    plat::RectTransform::of(items).setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    place(items, {0.0f, 220.0f}, {1800.0f, 400.0f});
    itemsParent = &items;

    auto& figureGo = e.createObject("Figure", &items);
    place(figureGo, {-720.0f, 0.0f}, {320.0f, 400.0f});
    auto& figure = figureGo.addComponent<plat::SkeletonAnimation>(figureData());
    figure.setScreenSpace(true);
    figure.setSize({320.0f, 400.0f});
    figure.setPicture("\U0001F920"); // the sheriff
    sheriffAnim = &figure;

    // The figure spans x -880 to -560. The dialog cloud starts right at its edge and runs to 440,
    // while the wider monolog cloud runs from -570 to 730.
    const VoicedCloud dialog = buildCloud(e, items, "Dialog", {-60.0f, 40.0f}, {1000.0f, 280.0f});
    const VoicedCloud monolog = buildCloud(e, items, "Monolog", {80.0f, 40.0f}, {1300.0f, 320.0f});
    _narrativeCloudDialog = dialog.cloud;
    _messageDialogText = dialog.text;
    arrowDialog = dialog.arrow;
    _narrativeCloudMonolog = monolog.cloud;
    _messageMonologText = monolog.text;
    arrowMonolog = monolog.arrow;

    auto& closeGo = e.createObject("CloseButton", &items);
    // One cross serves both clouds at a fixed place, as show does not move it.
    place(closeGo, {760.0f, 190.0f}, {80.0f, 80.0f});
    closeGo.addComponent<plat::Image>().setPicture("\u274C"); // a cross
    auto& close = closeGo.addComponent<plat::Button>();
    // The click listener checks a handle, so it does nothing once the window is gone.
    plat::Handle<CharacterNarrative_Scrollable> self(this);
    close.onClick.add([self] {
        if (self) {
            self->OnNarrativeCloseButtonClicked();
        }
    });
    closeButton = &close;
}

std::string CharacterNarrative_Scrollable::GetIdleAnim() const {
    return skin == SheriffSkin::RadadCloth ? "1_idle" : "2_idle";
}

std::string CharacterNarrative_Scrollable::GetSpeechAnim() const {
    return skin == SheriffSkin::RadadCloth ? "1_speech" : "2_speech";
}

const std::optional<Narrative>& CharacterNarrative_Scrollable::current() const {
    // The method returns a reference, so the empty answer has to outlive the call. It is given
    // before the first line, when no cloud has been chosen.
    static const std::optional<Narrative> none;
    NarrativeCloud_Scrollable* c = _currentCloud.get();
    return c ? c->current() : none;
}

void CharacterNarrative_Scrollable::ShowDialog(const Narrative& narrative, bool isLeft,
                                               std::function<void()> closeCallbackAction) {
    // Comes before the handles are read, because buildLayout may only now fill them.
    ensureLayout();
    show(narrative, isLeft, {_narrativeCloudDialog.get(), _messageDialogText.get(), arrowDialog.get()},
         std::move(closeCallbackAction));
}

void CharacterNarrative_Scrollable::ShowMonolog(const Narrative& narrative,
                                                std::function<void()> closeCallbackAction) {
    ensureLayout();
    // A monolog has no side of its own and is laid out as a left one.
    show(narrative, true, {_narrativeCloudMonolog.get(), _messageMonologText.get(), arrowMonolog.get()},
         std::move(closeCallbackAction));
}

void CharacterNarrative_Scrollable::show(const Narrative& narrative, bool isLeft, const Layout& layout,
                                         std::function<void()> callback) {
    gameObject().setActive(true);
    if (callback) {
        // Added to those already waiting: with two lines shown one over the other, both callbacks
        // run at the one close.
        _closeCallback.add(std::move(callback));
    }
    plat::Log::line("Subscribe callback");
    // Kept because isOpened_ is set before the volume step, which needs the old state. Reading the
    // volume again for a second line would remember the lowered level as the normal one.
    const bool wasOpen = isOpened_;
    isOpened_ = true;
    if (layout.arrow) {
        layout.arrow->gameObject().setActive(false);
    }
    // A line over an open one keeps the volume from before the first, which the close gives back.
    if (!wasOpen) {
        SoundManager& sound = SoundManager::shared();
        _bgMusicVolumeBeforeShowing = sound.GetBgMusicVolume();
        sound.SetBgMusicVolume(_bgMusicVolumeBeforeShowing * kMusicShare);
    }
    SpeechWindowMotion::showOnly({_narrativeCloudDialog.get(), _narrativeCloudMonolog.get(),
                                  _messageDialogText.get(), _messageMonologText.get()},
                                 layout.cloud, layout.message);
    _currentCloud = layout.cloud;
    _currentMessage = layout.message;
    SpeechWindowMotion::mirror(itemsParent.get(), layout.message, isLeft);
    if (plat::Text* text = layout.message) {
        // Takes away the previous line, so that it does not fade in again with the window.
        text->setText("");
        text->setAutoSizeContainer(false);
        SpeechWindowMotion::fadeIn(*text);
    }
    if (plat::SkeletonAnimation* figure = sheriffAnim.get()) {
        figure->clearTracks();
        figure->setToSetupPose();
        figure->setAnimation(0, GetIdleAnim(), true);
    }
    if (layout.cloud) {
        // The cloud component is not the picture itself. The image is looked up on the same
        // object, and without one there is no fade.
        if (auto* image = layout.cloud->gameObject().getComponent<plat::Image>()) {
            SpeechWindowMotion::fadeIn(*image);
        }
    }
    if (closeButtonRoutine_.isRunning()) {
        // Ends the pending wait of an earlier line, so the cross follows the delay of this one.
        stopRoutine(closeButtonRoutine_);
    }
    closeButtonRoutine_ = startRoutine(SpeechWindowMotion::showLater(closeButton, kCloseButtonDelay));
    if (layout.cloud) {
        // Comes last, once the window, texts and figure are set up for the line. The callbacks
        // stay in _closeCallback and are not passed on to the cloud.
        layout.cloud->Show(narrative, nullptr);
    }
}

plat::Routine
CharacterNarrative_Scrollable::ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                                      std::function<void()> closeCallbackAction) {
    // Shared by the routine and the callback, as the callback can still run after the routine was
    // stopped and its locals are gone.
    auto closed = std::make_shared<bool>(false);
    ShowDialog(narrative, isLeft, [closed, closeCallbackAction] {
        *closed = true;
        if (closeCallbackAction) {
            closeCallbackAction();
        }
    });
    // A line shown over this one does not end the wait, because the callback stays collected until
    // the window closes.
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

plat::Routine
CharacterNarrative_Scrollable::ShowMonologWaitForClose(Narrative narrative,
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

// Does not test isOpened_, and sets the volume from the stored value in any case. Callers other
// than the button have to check first that a line is open, as the controller does. The volume goes
// back before the callbacks run, so a line opened by one of them remembers the full 0.8, say, and
// not a lowered level.
void CharacterNarrative_Scrollable::OnNarrativeCloseButtonClicked() {
    isOpened_ = false;
    gameObject().setActive(false);
    // The line is over before anyone hears of it, so a line opened from a callback is its own.
    SoundManager::shared().SetBgMusicVolume(_bgMusicVolumeBeforeShowing);
    // The cloud ends its line before the callbacks, since one of them may show a new line in the
    // same cloud, and a later close would hit that one.
    if (NarrativeCloud_Scrollable* cloud = _currentCloud.get()) {
        cloud->CloseNarrative();
    }
    // Moved out and cleared first. If callback A opens a line with callback B, only A runs now,
    // and B waits in the emptied list for the next close.
    plat::Action<> callbacks = std::move(_closeCallback);
    _closeCallback.clear();
    callbacks.invoke();
    plat::Log::line("invoke callback");
}

} // namespace game
