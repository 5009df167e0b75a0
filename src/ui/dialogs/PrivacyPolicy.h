#pragma once

namespace game {

// What the settings dialog's privacy-policy button shows: the consent window again, whose
// accept only closes it.
struct PrivacyPolicy {
    static void show();
};

} // namespace game
