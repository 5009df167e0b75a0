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
#include "platform/tween/TweenRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/narrative/DialogsTextTyping.h"
#include "ui/narrative/ITextTypingListener.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace game {

// The speech window on the interface canvas: the speaker's figure and a cloud in which the line
// is typed. A touch on the cloud completes a part, goes on, and closes the window after the last
// part. The music plays lower while it is open. A window whose parts are not wired builds its
// own layout (SpeechWindowLayout).
class CharacterNarrative : public plat::Component,
                           public ICharacterNarrative,
                           public ISheriffWindow,
                           public ITextTypingListener {
public:
    static constexpr int MAX_LETTERS_COUNT_IN_MESSAGE = 70;
    // From the open cloud's top right corner to the middle of its close cross (canvas units).
    static constexpr glm::vec2 CLOSE_BUTTON_FROM_CORNER{30.0f, -10.0f};

    plat::Handle<DialogsTextTyping> dialogsTextTyping;
    plat::Handle<plat::SkeletonAnimation> sheriffAnim;
    plat::Handle<plat::Text> messageDialogText;
    plat::Handle<plat::Text> messageMonologText;
    plat::Handle<plat::Text> tmpDialogFontSizeFitter;
    plat::Handle<plat::Text> tmpMonologFontSizeFitter;
    plat::Handle<plat::RectTransform> arrowDialog;
    plat::Handle<plat::RectTransform> arrowMonolog;
    float arrowDialogOriginY = 0.0f;
    float arrowMonologOriginY = 0.0f;
    plat::Handle<plat::Image> cloudDialog;
    plat::Handle<plat::Image> cloudMonolog;
    plat::Handle<plat::Button> closeButton;
    plat::Handle<plat::GameObject> itemsParent;
    plat::Action<> closeCallback;
    SheriffSkin skin = SheriffSkin::Default;

    bool isOpened() const { return isOpened_; }
    plat::Image* currentCloud() const { return currentCloud_.get(); }
    plat::Text* currentMessage() const { return currentMessage_.get(); }
    plat::RectTransform* arrow() const { return arrow_.get(); }
    float bgMusicVolumeBeforeShowing() const { return bgMusicVolumeBeforeShowing_; }

    void OnLetterTyped(char16_t character) override;
    void OnPartTypingStarted(const std::string& partText) override;
    void OnPartTypingFinished(const std::string& partText) override;
    void OnTypingOver() override;

    void ShowDialog(const Narrative& narrative, bool isLeft,
                    std::function<void()> closeCallbackAction) override;
    plat::Routine ShowDialogWaitForClose(Narrative narrative, bool isLeft,
                                         std::function<void()> closeCallbackAction) override;
    void ShowMonolog(const Narrative& narrative, std::function<void()> closeCallbackAction) override;
    plat::Routine ShowMonologWaitForClose(Narrative narrative,
                                          std::function<void()> closeCallbackAction) override;

    void SetSkin(SheriffSkin s) override { skin = s; }
    void narrativeButtonClicked();
    void hide();
    // Right to left for a right-to-left language (by its code, not its display name).
    void applyTextDirection();

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

protected:
    virtual std::string GetIdleAnim() const;
    virtual std::string GetSpeechAnim() const;

private:
    struct Layout {
        plat::Image* cloud;
        plat::Text* message;
        plat::Text* fitter;
        plat::RectTransform* arrow;
        float arrowOriginY;
    };
    void ensureLayout();
    void show(const Narrative& narrative, bool isLeft, const Layout& layout, std::function<void()> callback);
    void stopArrow();
    void setArrowY(float y);

    plat::Handle<plat::Image> currentCloud_;
    plat::Handle<plat::Text> currentMessage_;
    plat::Handle<plat::Text> currentFontSizeFitter_;
    plat::Handle<plat::RectTransform> arrow_;
    float arrowOriginY_ = 0.0f;
    float bgMusicVolumeBeforeShowing_ = 0.0f;
    bool isOpened_ = false;
    plat::TweenRef arrowTween_;
    plat::RoutineHandle closeButtonRoutine_;
    plat::ListenerToken localeToken_ = 0;
    int typedUnits_ = 0;
};

} // namespace game
