#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "ui/narrative/Narrative.h"

#include <functional>
#include <optional>

namespace game {

using NarrativeClosedDelegate = std::function<void()>;

// A speech cloud over a character in a location. Stand-in until the speech clouds are built: it
// keeps the open line; closeCurrent() is the player's touch that closes it.
class NarrativeCloud : public plat::Component {
public:
    virtual void Show(const Narrative& narrative, NarrativeClosedDelegate closed);
    virtual plat::Routine ShowWaitForClose(Narrative narrative);

    bool isOpened() const { return current_.has_value(); }
    const std::optional<Narrative>& current() const { return current_; }
    void closeCurrent();

private:
    std::optional<Narrative> current_;
    NarrativeClosedDelegate closed_;
};

} // namespace game
