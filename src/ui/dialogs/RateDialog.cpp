/*
 * Resets the stars when the dialog opens and launches them once its show animation has finished.
 */
#include "ui/dialogs/RateDialog.h"

#include "core/progress/DataManager.h"
#include "services/AnalyticsHelper.h"
#include "services/OutsideLinks.h"

namespace game {

namespace {
constexpr float kStarStep = 0.1f;
}

void RateDialog::show(std::function<void()> onClosed) {
    DialogOnWire::show(std::move(onClosed));
    for (auto& star : stars) {
        if (auto* s = star.get()) {
            s->SetUp();
        }
    }
}

void RateDialog::OnShowAnimationFinished() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (auto* s = stars[i].get()) {
            // The index sets the delay: five stars start at 0, 0.1, 0.2, 0.3 and 0.4 seconds, and
            // only the fifth gets loopPulse.
            s->ShowUp(static_cast<float>(i) * kStarStep, i + 1 == stars.size());
        }
    }
}

void RateDialog::RateClicked() {
    DataManager::SaveGameRated();
    AnalyticsHelper::RateDialogeClicked();
    OutsideLinks::open(OutsideLinks::STORE_PAGE);
    hide();
}

} // namespace game
