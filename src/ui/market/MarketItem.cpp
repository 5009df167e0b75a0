/*
 * Fills the texts of the market's offers and keeps them in step with the locale. On start an item
 * subscribes to the locale change and keeps the token, on destruction it hands the token back, and
 * each change in between goes through the virtual updateLocalizedTexts. A large offer also
 * rewrites its texts whenever showItem runs, while a small one writes its amount once, on start.
 */
#include "ui/market/MarketItem.h"

#include "core/texts/LocalExtension.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace game {

namespace {

const bool registered = [] {
    plat::OperationRegistry::instance().add<MarketItem>("clicked", &MarketItem::clicked);
    return true;
}();

std::string replaced(std::string format, const std::string& value) {
    const std::string mark = "{0}";
    // The search resumes behind the inserted value, so a value that itself holds the mark is not
    // replaced again and the loop ends. "Get {0} now" with "5" gives "Get 5 now".
    for (auto at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size())) {
        format.replace(at, mark.size(), value);
    }
    return format;
}

} // namespace

void MarketItem::enableInteraction(bool enable) {
    if (plat::Button* b = itemButton.get()) {
        b->setInteractable(enable);
    }
}

void MarketItem::onStarted() {
    (void)registered;
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        // The listener holds a handle instead of this, so a call that comes after the item is gone
        // finds null and does nothing.
        plat::Handle<MarketItem> self(this);
        localeToken_ = loc->localeChanged.add([self](const plat::LocaleInfo&) {
            if (MarketItem* item = self.get()) {
                item->updateLocalizedTexts();
            }
        });
        subscribed_ = true;
    }
}

void MarketItem::onDestroyed() {
    // The flag, not the token, tells whether there is a listener to remove: the start may have
    // found no Localization.
    if (!subscribed_) {
        return;
    }
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        loc->localeChanged.remove(localeToken_);
    }
}

void MarketItemLarge::updateLocalizedTexts() {
    if (plat::Text* t = title.get()) {
        t->setText(LocalExtension::value(itemData.title));
    }
    if (plat::Text* t = description.get()) {
        t->setText(replaced(LocalExtension::value(itemData.description), std::to_string(itemData.value)));
    }
}

void MarketItemLarge::showItem(bool isShown) {
    plat::Transform* parent = transform().parent();
    plat::Log::line(std::string("MKT_ isParentNull: ") + (parent ? "False" : "True"));
    // It is the parent that is switched, so anything else placed under it appears and disappears
    // with the item.
    if (parent) {
        parent->gameObject().setActive(isShown);
    }
    updateLocalizedTexts();
}

// Leaves out the base version, so a small item never subscribes and onDestroyed returns at once.
void MarketItemSmall::onStarted() {
    if (plat::Text* t = valueText.get()) {
        t->setText(itemData.value > 0 ? "x" + std::to_string(itemData.value) : std::string());
    }
}

} // namespace game
