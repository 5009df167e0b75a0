/*
 * Shows a line letter by letter: show cuts a long message into parts and hands them to
 * DialogsTextTyping, which reports back through the listener methods. OnTypingOver ends a line by
 * running the stored callback and then hiding the cloud. CloseNarrative only hides it and clears
 * the open flag, without running the callback.
 */
#include "ui/narrative/NarrativeCloudTouchToType.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "ui/narrative/DialogsMessageSplitter.h"

#include <memory>

namespace game {

void NarrativeCloudTouchToType::onStarted() {
    glm::vec3 p = transform().position();
    p.z = CLOUD_DEPTH;
    transform().setPosition(p);
}

void NarrativeCloudTouchToType::Show(const Narrative& narrative, NarrativeClosedDelegate closed) {
    show(narrative.Message, std::move(closed));
}

plat::Routine NarrativeCloudTouchToType::ShowWaitForClose(Narrative narrative) {
    co_await showWaitForClose(std::move(narrative.Message));
}

plat::Routine NarrativeCloudTouchToType::showWaitForClose(std::string message) {
    // The stored callback can outlive this routine if the routine is stopped, so both share the
    // flag instead of pointing at a local.
    auto ended = std::make_shared<bool>(false);
    show(message, [ended] { *ended = true; });
    co_await plat::WaitUntil{[ended] { return *ended; }};
}

void NarrativeCloudTouchToType::show(const std::string& message, NarrativeClosedDelegate closed) {
    ++shows_;
    gameObject().setActive(true);
    // Replaces the callback of an earlier line without running it.
    closedCallback = std::move(closed);
    lineOpen_ = true;
    if (plat::TextMesh* text = messageText.get()) {
        text->setText("");
        text->setMaxVisibleCharacters(99999);
    }
    std::vector<std::string> parts;
    // Measured in UTF-16 units, not in bytes of the string: 80 units go out as one part, 81 go to
    // the splitter.
    if (plat::Utf16::length(message) <= MAX_LETTERS_COUNT) {
        parts.push_back(message);
    } else {
        parts = DialogsMessageSplitter::splitMessageCustom(message, MAX_LETTERS_COUNT);
    }
    if (DialogsTextTyping* typing = dialogsTextTyping.get()) {
        typing->startTyping(std::move(parts), this);
    }
}

void NarrativeCloudTouchToType::OnPartTypingStarted(const std::string& partText) {
    plat::TextMesh* text = messageText.get();
    if (text) {
        // Laid out whole at once; typing reveals it unit by unit.
        text->setText(partText);
        typedUnits_ = 0;
        text->setMaxVisibleCharacters(0);
    }
    if (plat::TextMesh* corrector = messageFontCorrector.get()) {
        // The size is fixed from the whole part before its first letter shows, so the text does
        // not shrink while it is typed.
        corrector->setText(partText);
        if (text) {
            text->setFontSize(corrector->usedFontSize());
        }
    }
}

void NarrativeCloudTouchToType::OnLetterTyped(char16_t) {
    if (plat::TextMesh* text = messageText.get()) {
        text->setMaxVisibleCharacters(++typedUnits_);
    }
}

void NarrativeCloudTouchToType::OnPartTypingFinished(const std::string& partText) {
    if (plat::TextMesh* text = messageText.get()) {
        text->setText(partText);
        // Lifts the limit left by the letter count, so the part is visible whole even if typing
        // stopped early.
        text->setMaxVisibleCharacters(99999);
    }
}

void NarrativeCloudTouchToType::OnTypingOver() {
    plat::Log::line("Callback");
    lineOpen_ = false;
    // If this line was show 3 and its callback shows another, shows_ becomes 4 and the new line is
    // not hidden below.
    const unsigned shown = shows_;
    // Taken out before the call, so a callback that shows the next line can store its own without
    // it being cleared here.
    NarrativeClosedDelegate callback = std::move(closedCallback);
    closedCallback = nullptr;
    if (callback) {
        callback();
    }
    // A callback that showed the next line keeps it on screen.
    if (shows_ == shown) {
        CloseNarrative();
    }
}

void NarrativeCloudTouchToType::OverallColliderClicked() {
    if (DialogsTextTyping* typing = dialogsTextTyping.get()) {
        typing->skipOrClose();
    }
}

void NarrativeCloudTouchToType::CloseNarrative() {
    lineOpen_ = false;
    gameObject().setActive(false);
}

void NarrativeCloudTouchToType::finishLine() {
    // A line that has already ended does not run its callback again.
    if (!lineOpen_) {
        return;
    }
    if (DialogsTextTyping* typing = dialogsTextTyping.get()) {
        // Stopped before the callback runs; a stop after it would hit the typing of a line the
        // callback had just shown.
        typing->stopTyping();
    }
    OnTypingOver();
}

} // namespace game
