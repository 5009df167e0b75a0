#include "ui/tutorial/TutorialManager.h"

#include "core/PlayerPrefs.h"

namespace game {

bool TutorialManager::isTutShown() {
    return PlayerPrefs::GetInt(IS_TUT_SHOWN_KEY, 0) == 1;
}

} // namespace game
