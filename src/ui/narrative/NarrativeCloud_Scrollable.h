#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/INarrativeCloud.h"
#include "ui/narrative/Narrative.h"
#include "ui/narrative/NarrativeClosedDelegate.h"

#include <optional>

namespace game {

class NarrativeCloudTouchToType;

// The voiced speech cloud. Stand-in until the voiced speech is built: lines are never voiced, so
// it keeps the line and closes on a touch, running its close chain once.
class NarrativeCloud_Scrollable : public plat::Component, public INarrativeCloud {
public:
    plat::Handle<plat::SpriteRenderer> _rightUp;
    plat::Handle<plat::SpriteRenderer> _leftUp;
    plat::Handle<plat::SpriteRenderer> _leftDown;
    plat::Handle<plat::SpriteRenderer> _rightDown;
    plat::Action<> OnNarrativeClose;

    void OverallColliderClicked() override { CloseNarrative(); }
    void CloseNarrative() override;
    virtual void Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback);
    virtual plat::Routine ShowWaitForClose(Narrative narrative);
    void SetUpClouds(const NarrativeCloudTouchToType& referenceCloud);

    const std::optional<Narrative>& current() const { return current_; }

private:
    std::optional<Narrative> current_;
};

} // namespace game
