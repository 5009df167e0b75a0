#pragma once

#include "ui/dialogs/DialogOnWire.h"

namespace game {

// Invites the player to follow the maker's page.
class FacebookFollowDialoge : public DialogOnWire {
public:
    void OnFacebookClicked();
};

} // namespace game
