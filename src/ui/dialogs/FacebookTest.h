#pragma once

#include "platform/scene/Component.h"

namespace game {

// The join button that promises a hint: pressing it opens the social page; back in the game (or
// at the next start) one hint is granted, once per installation.
class FacebookTest : public plat::Component {
public:
    static constexpr const char* JOIN_PRESSED = "JOIN_PRESSED";
    static constexpr const char* HINT_RECEIVED = "HINT_RECEIVED";

    void OnJoinAndGetHintButtonClicked();
    void GetHint();

    void onStarted() override;
    void onAppPaused(bool paused) override;

private:
    static bool hintDue();
};

} // namespace game
