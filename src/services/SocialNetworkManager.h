#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace game {

// Opens the maker's social page (a setting) in the browser. One instance, kept across scenes.
class SocialNetworkManager : public plat::Component {
public:
    static constexpr const char* SOCIAL_PAGE = "links.socialPage";

    static SocialNetworkManager* Instance() { return instance_; }
    bool leftApp = false;

    void onCreated() override;
    void onDestroyed() override;
    void onAppPaused(bool paused) override;

    void OpenFacebookPage();

private:
    plat::Routine OpenFacebook();

    static inline SocialNetworkManager* instance_ = nullptr;
};

} // namespace game
