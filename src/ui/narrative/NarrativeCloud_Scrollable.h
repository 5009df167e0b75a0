#pragma once

#include "core/texts/INarrativeCloud.h"
#include "core/texts/Narrative.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/CloudText.h"
#include "ui/narrative/NarrativeClosedDelegate.h"
#include "ui/narrative/NarrativeCloud_Scroll.h"

#include <optional>

namespace game {

class NarrativeCloudTouchToType;

// The voiced speech cloud: the line's recording plays while its whole text is revealed at a fixed
// pace, the text climbing by itself to keep the newest character in view until the player scrolls
// it. It closes only on a touch (or a close), never when the recording ends.
class NarrativeCloud_Scrollable : public plat::Component, public INarrativeCloud {
public:
    static constexpr float kRevealInterval = 0.08f;

    CloudText _text;
    plat::Handle<NarrativeCloud_Scroll> _scroll;
    plat::Handle<plat::SpriteRenderer> _rightUp;
    plat::Handle<plat::SpriteRenderer> _leftUp;
    plat::Handle<plat::SpriteRenderer> _leftDown;
    plat::Handle<plat::SpriteRenderer> _rightDown;
    plat::Action<> OnNarrativeClose;

    void OverallColliderClicked() override { CloseNarrative(); }
    void CloseNarrative() override;
    virtual void Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback);
    plat::Routine ShowWaitForClose(Narrative narrative) override;
    void SetUpClouds(const NarrativeCloudTouchToType& referenceCloud);

    const std::optional<Narrative>& current() const { return current_; }
    plat::AudioSource* voiceOverSource() const { return _voiceOverSource.get(); }
    bool isAutoScrolling() const { return _autoScroll.isRunning(); }

private:
    plat::Routine AutoScroll(int count, float interval);

    std::optional<Narrative> current_;
    bool _inited = false;
    glm::vec2 _initialTextPosition{0.0f};
    plat::Handle<plat::AudioSource> _voiceOverSource;
    plat::RoutineHandle _autoScroll;
};

} // namespace game
