/*
 * Decides whether the play-room badge shows, by comparing completed locations with marks kept in
 * the player preferences. Enabling reads the marks; a press writes them.
 */
#include "ui/menus/PlayroomButton.h"

#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

std::string PlayroomButton::badgeKey(LocName loc) {
    return std::string(IS_GAME_UNLOCKED_IMAGE_SHOWN) + std::string(toString(loc));
}

void PlayroomButton::onEnabled() {
    bool due = false;
    for (LocName loc : UNLOCK_LOCATIONS) {
        if (DataManager::IsLocationCompleted(loc) && PlayerPrefs::GetInt(badgeKey(loc), 0) == 0) {
            due = true;
            break;
        }
    }
    if (plat::Image* badge = _newGameUnlockedImage.get()) {
        badge->gameObject().setActive(due);
    }
}

void PlayroomButton::OnPlayroomButtonClicked() {
    for (LocName loc : UNLOCK_LOCATIONS) {
        // Unfinished locations are stored as 0, so completing one later lights the badge again the
        // next time the button is enabled.
        PlayerPrefs::SetInt(badgeKey(loc), DataManager::IsLocationCompleted(loc) ? 1 : 0);
    }
    if (plat::Image* badge = _newGameUnlockedImage.get()) {
        badge->gameObject().setActive(false);
    }
}

} // namespace game
