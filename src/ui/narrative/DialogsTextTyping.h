#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/ITextTypingListener.h"

#include <string>
#include <vector>

namespace game {

// Types the parts of a line letter by letter for a listener; the player's touch completes a
// part, the next one goes on, the one after the last part ends the line.
class DialogsTextTyping : public plat::Component {
public:
    float typeCharInterval = 0.04f;
    bool isClickedToStartNewText = false;

    void startTyping(std::vector<std::string> texts, ITextTypingListener* listener);
    void skipOrClose() { isClickedToStartNewText = true; }
    bool isTyping() const { return typingRoutine_.isRunning(); }
    void stopTyping();

private:
    plat::Routine typing(std::vector<std::string> texts, ITextTypingListener* listener);

    plat::RoutineHandle typingRoutine_;
};

} // namespace game
