#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"

namespace game {

// Developer test of the text reveal: a red greeting built up letter by letter.
class TestExtension : public plat::Component {
public:
    static constexpr const char* TEXT = "<color=red> Hello World!!!</color>";
    static constexpr float START_DELAY = 0.3f;
    static constexpr float LETTER_INTERVAL = 0.05f;
    static constexpr float END_DELAY = 0.5f;

    plat::Handle<plat::TextMesh> text;

    void onStarted() override;
    bool isEnded() const { return ended_; }

private:
    plat::Routine run();

    bool ended_ = false;
};

} // namespace game
