#include "ui/narrative/NarrativeCloud.h"

#include <memory>

namespace game {

void NarrativeCloud::Show(const Narrative& narrative, NarrativeClosedDelegate closed) {
    current_ = narrative;
    closed_ = std::move(closed);
}

void NarrativeCloud::closeCurrent() {
    if (!current_) {
        return;
    }
    current_.reset();
    auto cb = std::move(closed_);
    closed_ = nullptr;
    if (cb) {
        cb();
    }
}

plat::Routine NarrativeCloud::ShowWaitForClose(Narrative narrative) {
    auto closed = std::make_shared<bool>(false);
    Show(narrative, [closed] { *closed = true; });
    co_await plat::WaitUntil{[closed] { return *closed; }};
}

} // namespace game
