#include "ui/narrative/NarrativeCloud_Scrollable.h"

#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloudTouchToType.h"

#include <memory>

namespace game {

void NarrativeCloud_Scrollable::Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback) {
    if (closedCallback) {
        OnNarrativeClose.add(std::move(closedCallback));
    }
    current_ = narrative;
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
