#pragma once

#include "core/run/Location.h"
#include "platform/scene/Handle.h"

namespace game {

class INarrativeCloud;

// The battle: a talk with Waldo in place of the opening line, one with Tolvan in place of the
// closing one; the music and sounds are the layout's.
class LocBattle : public Location {
public:
    plat::Handle<INarrativeCloud> tolvanCloud;
    plat::Handle<INarrativeCloud> waldoCloud;

    LocName locName() const override { return LocName::Battle; }
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;

private:
    void converse(const plat::Handle<INarrativeCloud>& cloud, bool sheriffFirst,
                  const std::vector<plat::LocalizedString>* texts, std::function<void()> done);
};

} // namespace game
