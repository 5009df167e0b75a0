#pragma once

#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <vector>

namespace game {

class LocNY_Livingroom;
class NarrativeCloud;

// Laura, who talks with the sheriff at the start, when everything is found and at the end: her
// cloud first, then his window, in turns.
class GirlControl_NYLivingroom : public plat::Component {
public:
    plat::Handle<NarrativeCloud> _cloud;
    plat::Handle<LocNY_Livingroom> _location;

    void ShowStartDialogue(std::function<void()> onComplete);
    void ShowDialogueAfterFindingAllItems(std::function<void()> onComplete);
    void ShowDialogueAtTheEnd(std::function<void()> onComplete);

private:
    void talk(const std::vector<plat::LocalizedString>* lines, std::function<void()> onComplete);
    plat::Routine Conversation(std::vector<plat::LocalizedString> lines, std::function<void()> onComplete);
};

} // namespace game
