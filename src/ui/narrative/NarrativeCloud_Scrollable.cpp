#include "ui/narrative/NarrativeCloud_Scrollable.h"

#include "core/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Utf16.h"
#include "platform/ui/RectTransform.h"
#include "ui/narrative/NarrativeCloudTouchToType.h"
#include "ui/narrative/TextRevealActionInitializer.h"
#include "ui/narrative/TextRevealExtensions.h"

#include <memory>

namespace game {

glm::vec2 NarrativeCloud_Scrollable::textPosition() const {
    plat::Text* t = _text.get();
    return t ? plat::RectTransform::of(t->gameObject()).anchoredPosition() : glm::vec2(0.0f);
}

void NarrativeCloud_Scrollable::setTextPosition(glm::vec2 p) {
    if (plat::Text* t = _text.get()) {
        plat::RectTransform::of(t->gameObject()).setAnchoredPosition(p);
    }
}

void NarrativeCloud_Scrollable::Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback) {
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
        _initialTextPosition = textPosition();
    }
    if (closedCallback) {
        OnNarrativeClose.add(std::move(closedCallback));
    }
    current_ = narrative;
    setTextPosition(_initialTextPosition);
    if (narrative.VoiceOver) {
        _voiceOverSource =
            SoundManager::PlaySound(narrative.VoiceOver->VoiceOverClip, narrative.VoiceOver->Volume);
    }
    plat::Text* text = _text.get();
    if (!text) {
        return;
    }
    namespace reveals = ::TextRevealExtensions;
    auto reveal = reveals::TextRevealExtensions::ShowText(*text, narrative.Message, kRevealInterval,
                                                          reveals::ShowTextMode::CharacterFixedPosition);
    reveals::TextRevealActionInitializer::SetActionMode(reveal, reveals::ActionMode::Linear);
    reveals::TextRevealActionInitializer::OnComplete(reveal, [] {});
    reveal->Invoke();
    const int length = plat::Utf16::length(narrative.Message);
    _autoScroll = startRoutine(AutoScroll(length, kRevealInterval));
}

plat::Routine NarrativeCloud_Scrollable::AutoScroll(int count, float interval) {
    co_await plat::NextFrame{};
    plat::Text* text = _text.get();
    if (!text || text->characterCount() == 0) {
        co_return;
    }
    text->forceUpdate();
    const float bottomLine = textPosition().y - plat::RectTransform::of(text->gameObject()).size().y * 0.5f;
    const auto first = text->character(0);
    const float step = first.top - first.bottom;
    for (int i = 1; i < count; ++i) {
        co_await plat::WaitForSeconds{interval};
        text = _text.get();
        if (!text || i >= text->characterCount()) {
            co_return;
        }
        const glm::vec2 p = textPosition();
        if (p.y + text->character(i).bottom < bottomLine) {
            setTextPosition({p.x, p.y + step});
        }
    }
}

plat::Routine NarrativeCloud_Scrollable::ShowWaitForClose(Narrative narrative) {
    auto closed = std::make_shared<bool>(false);
    Show(narrative, [closed] { *closed = true; });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

void NarrativeCloud_Scrollable::CloseNarrative() {
    gameObject().setActive(false);
    current_.reset();
    plat::Action<> chain = std::move(OnNarrativeClose);
    OnNarrativeClose.clear();
    chain.invoke();
    if (plat::AudioSource* source = _voiceOverSource.get()) {
        source->stop();
    }
    _voiceOverSource = {};
}

void NarrativeCloud_Scrollable::SetUpClouds(const NarrativeCloudTouchToType& referenceCloud) {
    auto copy = [](const plat::Handle<plat::SpriteRenderer>& from,
                   const plat::Handle<plat::SpriteRenderer>& to) {
        if (from && to) {
            to->gameObject().setActive(from->gameObject().activeSelf());
        }
    };
    copy(referenceCloud.RightUp, _rightUp);
    copy(referenceCloud.LeftUp, _leftUp);
    copy(referenceCloud.LeftDown, _leftDown);
    copy(referenceCloud.RightDown, _rightDown);
}

} // namespace game
