#pragma once

namespace plat {
class Button;
class Engine;
} // namespace plat

namespace game {

class RewardedAdButton;

// Puts the rewarded cool-down on a free-hint caption button: a bar draining along its foot and the
// time left in a badge at its right end, both shown only while a cool-down runs. The caption keeps
// clear of both.
class RewardedAdButtonBuilder {
public:
    static RewardedAdButton& build(plat::Engine& e, plat::Button& button);
};

} // namespace game
