/*
 * Starts a line's recording, reveals its text and runs a routine that lifts the text when new
 * characters fall below the box. A press that can scroll stops that routine through the scroll's
 * OnTouchedDown. Close callbacks gather in OnNarrativeClose until CloseNarrative runs them, which
 * is also what ends ShowWaitForClose. Show does not activate the object, so the caller has to.
 */
#include "ui/narrative/NarrativeCloud_Scrollable.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "ui/narrative/NarrativeCloudTouchToType.h"
#include "ui/narrative/TextRevealActionInitializer.h"
#include "ui/narrative/TextRevealExtensions.h"

#include <memory>

namespace game {

void NarrativeCloud_Scrollable::Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback) {
    // Done once: repeating it would add another listener with each line, and would take a scrolled
    // position for the initial one.
    if (!_inited) {
        _inited = true;
        if (NarrativeCloud_Scroll* scroll = _scroll.get()) {
            plat::Handle<NarrativeCloud_Scrollable> self(this);
            scroll->OnTouchedDown.add([self] {
                if (NarrativeCloud_Scrollable* c = self.get()) {
                    c->stopRoutine(c->_autoScroll);
                }
            });
        }
        _initialTextPosition = _text.localPosition();
    }
    if (closedCallback) {
        // Added, not replaced: if a second line is shown before the first is closed, one close
        // runs both callbacks.
        OnNarrativeClose.add(std::move(closedCallback));
    }
    current_ = narrative;
    // Undoes the climbing or dragging of the previous line.
    _text.setLocalPosition(_initialTextPosition);
    if (narrative.VoiceOver) {
        _voiceOverSource =
            SoundManager::PlaySound(narrative.VoiceOver->VoiceOverClip, narrative.VoiceOver->Volume);
    }
    if (!_text) {
        return;
    }
    namespace reveals = ::TextRevealExtensions;
    constexpr auto mode = reveals::ShowTextMode::CharacterFixedPosition;
    // Needs the check of _text above, since world() is dereferenced without a test of its own when
    // there is no canvas text.
    auto reveal = _text.ui() ? reveals::TextRevealExtensions::ShowText(*_text.ui(), narrative.Message,
                                                                       kRevealInterval, mode)
                             : reveals::TextRevealExtensions::ShowText(*_text.world(), narrative.Message,
                                                                       kRevealInterval, mode);
    reveals::TextRevealActionInitializer::SetActionMode(reveal, reveals::ActionMode::Linear);
    reveals::TextRevealActionInitializer::OnComplete(reveal, [] {});
    reveal->Invoke();
    const int length = plat::Utf16::length(narrative.Message);
    // Uses the same interval as the reveal, so the routine's index keeps pace with the newest
    // character.
    _autoScroll = startRoutine(AutoScroll(length, kRevealInterval));
}

plat::Routine NarrativeCloud_Scrollable::AutoScroll(int count, float interval) {
    co_await plat::NextFrame{};
    if (_text.characterCount() == 0) {
        co_return;
    }
    _text.forceUpdate();
    // Fixed before the text moves, so it stays the box's lower edge while the text climbs: at
    // height 0 with a box 1.1 high it is -0.55.
    const float bottomLine = _text.localPosition().y - _text.rectHeight() * 0.5f;
    const auto first = _text.character(0);
    // The first character's height serves as the step. With a step of 0.2, a character ending at
    // -0.6 is below -0.55, so the text rises once and the character ends at -0.4.
    const float step = first.top - first.bottom;
    for (int i = 1; i < count; ++i) {
        co_await plat::WaitForSeconds{interval};
        // count comes from the message and can exceed the number of characters laid out, so the
        // index is checked before it is used.
        if (i >= _text.characterCount()) {
            co_return;
        }
        const glm::vec2 p = _text.localPosition();
        if (p.y + _text.character(i).bottom < bottomLine) {
            _text.setLocalPosition({p.x, p.y + step});
        }
    }
}

plat::Routine NarrativeCloud_Scrollable::ShowWaitForClose(Narrative narrative) {
    auto closed = std::make_shared<bool>(false);
    Show(narrative, [closed] { *closed = true; });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

void NarrativeCloud_Scrollable::CloseNarrative() {
    // Hidden before the callbacks run, so that one of them can show the next line without it being
    // hidden here.
    gameObject().setActive(false);
    current_.reset();
    // Stopped first: a line shown from the chain plays its own recording.
    if (plat::AudioSource* source = _voiceOverSource.get()) {
        source->stop();
    }
    _voiceOverSource = {};
    // Emptied before the call, so a callback added while the chain runs is kept for the next
    // close.
    plat::Action<> chain = std::move(OnNarrativeClose);
    OnNarrativeClose.clear();
    chain.invoke();
}

void NarrativeCloud_Scrollable::SetUpClouds(const NarrativeCloudTouchToType& referenceCloud) {
    auto copy = [](const plat::Handle<plat::SpriteRenderer>& from,
                   const plat::Handle<plat::SpriteRenderer>& to) {
        if (from && to) {
            // Reads the corner's own flag, which keeps its value while the typed cloud as a whole
            // is hidden.
            to->gameObject().setActive(from->gameObject().activeSelf());
        }
    };
    copy(referenceCloud.RightUp, _rightUp);
    copy(referenceCloud.LeftUp, _leftUp);
    copy(referenceCloud.LeftDown, _leftDown);
    copy(referenceCloud.RightDown, _rightDown);
}

} // namespace game
