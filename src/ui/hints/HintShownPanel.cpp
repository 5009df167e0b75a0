/*
 * Fills and shows the hint text panel and reports each show to analytics; the controller sets
 * message and picture before it calls show.
 */
#include "ui/hints/HintShownPanel.h"

#include "core/hub/GameManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsHelper.h"
#include "ui/hints/HintAnalytics.h"

namespace game {

// New text set while the panel is already open does not pass through here, so it logs no event.
void HintShownPanel::show(Findable* findable, std::function<void()> onShown) {
    HintPanelBase::show(findable, std::move(onShown));
    GameManager* gm = GameManager::shared();
    // Without a running location nothing is logged, but the panel still opens.
    Location* loc = gm && gm->game() ? gm->game()->location() : nullptr;
    if (loc) {
        AnalyticsHelper::logHintUsed(loc->locName(), HintAnalytics::itemNameFor(loc, findable));
    }
}

void HintShownPanel::setMessage(const std::string& message) {
    if (plat::Text* t = hintText.get()) {
        t->setText(message);
    }
}

void HintShownPanel::setItemPicture(const std::string& picture) {
    if (plat::Image* i = itemImage.get()) {
        i->setPicture(picture);
    }
}

} // namespace game
