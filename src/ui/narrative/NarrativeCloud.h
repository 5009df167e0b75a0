#pragma once

#include "core/texts/INarrativeCloud.h"
#include "core/texts/Narrative.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/NarrativeClosedDelegate.h"
#include "ui/narrative/NarrativeCloud_Scrollable.h"
#include "ui/narrative/NarrativeCloudTouchToType.h"

namespace game {

// A character's speech cloud in the location: holds the typed and the voiced cloud and sends a
// line to one of them. The holder's collider is the cloud's touch area. A holder whose clouds are
// not wired builds both (NarrativeCloudLayout).
class NarrativeCloud : public plat::Component, public INarrativeCloud {
public:
    // Where a shown cloud draws: over the scene's top layer, above what an item lifts there (30).
    static constexpr const char* SPEECH_LAYER = "VeryTop";
    static constexpr int SPEECH_ORDER = 100;

    plat::Handle<NarrativeCloudTouchToType> _narrativeCloudTouchToType;
    plat::Handle<NarrativeCloud_Scrollable> _narrativeCloudScrollable;

    void OverallColliderClicked() override;
    void CloseNarrative() override;
    virtual void Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback);
    plat::Routine ShowWaitForClose(Narrative narrative) override;

    INarrativeCloud* currentNarrative() const;
    // A line is shown and has not ended.
    bool isOpened() const;
    // Ends the shown line as the player's closing touch does.
    void closeCurrent();

    void onCreated() override;
    void onStarted() override;
    void onPointerDown() override { OverallColliderClicked(); }

private:
    void ensureLayout();
    void liftAboveTheScene();
    // Activates the holder, hides both clouds and activates the one for the line.
    INarrativeCloud* prepare(const Narrative& narrative);

    plat::Handle<plat::Component> currentNarrative_;
    unsigned shows_ = 0;
    bool lifted_ = false;
};

} // namespace game
