#pragma once

#include "core/texts/INarrativeCloud.h"
#include "core/texts/Narrative.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/DialogsTextTyping.h"
#include "ui/narrative/ITextTypingListener.h"
#include "ui/narrative/NarrativeClosedDelegate.h"

#include <string>

namespace game {

// The typed speech cloud in the location: the line is typed letter by letter; a touch completes
// a part, the next goes on, the one after the last part ends the line.
class NarrativeCloudTouchToType : public plat::Component, public ITextTypingListener, public INarrativeCloud {
public:
    static constexpr int MAX_LETTERS_COUNT = 80;
    static constexpr float CLOUD_DEPTH = -29.0f;

    plat::Handle<DialogsTextTyping> dialogsTextTyping;
    plat::Handle<plat::TextMesh> messageText;
    plat::Handle<plat::TextMesh> messageFontCorrector;
    plat::Handle<plat::SpriteRenderer> RightUp;
    plat::Handle<plat::SpriteRenderer> LeftUp;
    plat::Handle<plat::SpriteRenderer> LeftDown;
    plat::Handle<plat::SpriteRenderer> RightDown;
    NarrativeClosedDelegate closedCallback;

    void OnLetterTyped(char16_t character) override;
    void OnPartTypingStarted(const std::string& partText) override;
    void OnPartTypingFinished(const std::string& partText) override;
    void OnTypingOver() override;
    void OverallColliderClicked() override;
    void CloseNarrative() override;
    virtual void Show(const Narrative& narrative, NarrativeClosedDelegate closed);
    plat::Routine ShowWaitForClose(Narrative narrative) override;

    // A line is being typed or waits for the touch that ends it.
    bool isLineOpen() const { return lineOpen_; }
    // Ends the line at once as the touch after its last part does: the callback runs.
    void finishLine();
    // Counts shows, so a line's end can tell that its callback showed a new line.
    unsigned showCount() const { return shows_; }

    void onStarted() override;

private:
    void show(const std::string& message, NarrativeClosedDelegate closed);
    plat::Routine showWaitForClose(std::string message);

    bool lineOpen_ = false;
    unsigned shows_ = 0;
    int typedUnits_ = 0;
};

} // namespace game
