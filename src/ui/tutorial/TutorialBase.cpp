/*
 * Looks up the shared managers and blanks the tutorial screen, so a derived step has to await it
 * before using tm or gm.
 */
#include "ui/tutorial/TutorialBase.h"

#include "core/hub/GameManager.h"
#include "platform/ui/Text.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

plat::Routine TutorialBase::startTutorial() {
    gm = GameManager::shared();
    tm = TutorialManager::shared();
    if (tm) {
        tm->hideAllElements();
        if (tm->tutText) {
            tm->tutText->setText("");
        }
    }
    co_await plat::NextFrame{};
}

} // namespace game
