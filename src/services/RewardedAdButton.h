#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
} // namespace plat

namespace game {

// On a free-ad button: while the rewarded cool-down runs the button is disabled and a draining bar
// and the time left show on it.
class RewardedAdButton : public plat::Component {
public:
    plat::Handle<plat::Image> progressImage;
    plat::Handle<plat::Text> timerText;
    plat::Handle<plat::GameObject> timerBg;
    plat::Handle<plat::Button> button;

    void Init();
    void UpdateComponents();
    void OnTimeTick(int seconds);

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    void unsubscribe();

    std::optional<plat::ListenerToken> availableToken_;
    std::optional<plat::ListenerToken> unavailableToken_;
    std::optional<plat::ListenerToken> tickToken_;
};

} // namespace game
