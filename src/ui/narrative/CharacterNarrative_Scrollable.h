/*
 * Declares a speech window with two forms: a dialog, which takes a side, and a monolog, which does
 * not. Each form has its own cloud, message text and arrow, and can be shown by a plain call with
 * a callback or by a routine to wait on. A Layout gathers the pieces of one form, so a single
 * private show can take either, and the current cloud and message are held apart from the wired
 * ones.
 */
#pragma once

#include "core/run/SheriffSkin.h"
#include "core/texts/ICharacterNarrative.h"
#include "core/texts/ISheriffWindow.h"
#include "core/texts/Narrative.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/narrative/NarrativeCloud_Scrollable.h"

#include <functional>
#include <optional>

namespace game {

// The voiced speech window: the speaker's figure (idle for the whole line) and a voiced cloud that
// plays and reveals the line. Only its close button ends the line, even after the recording. The
// music plays lower while it is open. A window whose parts are not wired builds its own layout.
class CharacterNarrative_Scrollable : public plat::Component,
                                      public ICharacterNarrative,
                                      public ISheriffWindow {
public:
    static constexpr float kMusicShare = 0.45f;
    static constexpr float kCloseButtonDelay = 0.5f;

    plat::Handle<NarrativeCloud_Scrollable> _narrativeCloudDialog;
    plat::Handle<NarrativeCloud_Scrollable> _narrativeCloudMonolog;
    plat::Handle<plat::Text> _messageDialogText;
    plat::Handle<plat::Text> _messageMonologText;
    plat::Handle<plat::SkeletonAnimation> sheriffAnim;
    plat::Handle<plat::RectTransform> arrowDialog;
    plat::Handle<plat::RectTransform> arrowMonolog;
    plat::Handle<plat::Button> closeButton;
    plat::Handle<plat::GameObject> itemsParent;
    SheriffSkin skin = SheriffSkin::Default;

    void ShowDialog(const Narrative& narrative, bool isLeft,
                    std::function<void()> closeCallbackAction) override;
    // The line comes by value, so the routine owns a copy and does not depend on the caller's
    // string across its waits.
    plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                         std::function<void()> closeCallbackAction) override;
    void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction) override;
    plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                          std::function<void()> closeCallbackAction) override;

    void OnNarrativeCloseButtonClicked();
    // Only stores the choice; nothing on the screen changes in this call.
    void SetSkin(SheriffSkin s) override { skin = s; }
    bool isOpened() const { return isOpened_; }
    // Borrowed from a handle: test it for null at each use and do not keep it.
    NarrativeCloud_Scrollable* currentCloud() const { return _currentCloud.get(); }
    // A reference to an optional: test it for a value first, and copy the line to keep it.
    const std::optional<Narrative>& current() const;

    void onCreated() override;
    void onStarted() override;

protected:
    virtual std::string GetIdleAnim() const;
    virtual std::string GetSpeechAnim() const;

private:
    // Plain pointers that own nothing, handed to show by reference; the window's lasting links to
    // these parts are handles.
    struct Layout {
        NarrativeCloud_Scrollable* cloud;
        plat::Text* message;
        plat::RectTransform* arrow;
    };
    void ensureLayout();
    void buildLayout();
    void show(const Narrative& narrative, bool isLeft, const Layout& layout, std::function<void()> callback);

    plat::Action<> _closeCallback;
    plat::Handle<NarrativeCloud_Scrollable> _currentCloud;
    plat::Handle<plat::Text> _currentMessage;
    float _bgMusicVolumeBeforeShowing = 0.0f;
    bool isOpened_ = false;
    plat::RoutineHandle closeButtonRoutine_;
};

} // namespace game
