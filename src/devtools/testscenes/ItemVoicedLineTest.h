#pragma once

#include "core/texts/VoiceOverSound.h"
#include "interaction/items/ItemInter.h"
#include "platform/locale/LocalizedString.h"
#include "platform/scene/Handle.h"

namespace game {

class NarrativeCloud;

// A speaker in the test room: a click shows its line in its cloud with a recording, as a voiced
// line would come when voice-over reports on (in the game it never does).
class ItemVoicedLineTest : public ItemInter {
public:
    plat::Handle<NarrativeCloud> cloud;
    plat::LocalizedString line;
    VoiceOverSound voice;

    void clicked() override;
};

} // namespace game
