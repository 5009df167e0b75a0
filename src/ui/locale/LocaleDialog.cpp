/*
 * Pairs the dialog's buttons with the languages on offer and switches the game's language when one
 * is chosen. init runs once, from onStarted or from show, whichever comes first: it loads
 * localesData, labels the buttons by position and subscribes to the group. show then selects the
 * button of the current language and scrolls to it, while OnButtonSelected turns a button's index
 * back into a locale code. Buttons and localesData share one numbering, so their orders must not
 * drift apart.
 */
#include "ui/locale/LocaleDialog.h"

#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace game {

namespace {
const char* trueFalse(bool b) {
    return b ? "True" : "False";
}

// Searches depth first, below go but not on go itself; null when there is no text.
plat::Text* firstTextBelow(plat::GameObject& go) {
    for (plat::Transform* child : go.transform().children()) {
        if (auto* t = child->gameObject().getComponent<plat::Text>()) {
            return t;
        }
        if (plat::Text* deeper = firstTextBelow(child->gameObject())) {
            return deeper;
        }
    }
    return nullptr;
}

// Looks for an image on any descendant whose object is not called name; the result only goes to
// the log.
bool hasOtherImage(plat::GameObject& go, const std::string& name) {
    for (plat::Transform* child : go.transform().children()) {
        if (child->gameObject().getComponent<plat::Image>() && child->gameObject().name() != name) {
            return true;
        }
        if (hasOtherImage(child->gameObject(), name)) {
            return true;
        }
    }
    return false;
}
} // namespace

void LocaleDialog::onStarted() {
    if (!isInitialized) {
        init();
    }
}

void LocaleDialog::init() {
    // Set before the work, so the callers' check keeps the languages and the listener from being
    // added twice, even after the early return for a missing group.
    isInitialized = true;
    auto* loc = engine().findSystem<plat::Localization>();
    if (loc) {
        for (LocaleItemData& data : LocaleItemData::available(*loc)) {
            localesData.push_back(std::move(data));
        }
    }
    localeToFontMap = {{"ja", japaneseFont}, {"zh", chineseFont}, {"ko", koreanFont}, {"ar", arabicFont}};
    LocaleToggleGroup* group = localeBtnsGroup.get();
    if (!group) {
        plat::Log::line("LocaleDialog has no buttons", plat::Log::Level::Error);
        return;
    }
    group->Init(-1);
    plat::Log::line(fmt::format("btns.Length: {}", group->buttons.size()));
    plat::Log::line(fmt::format("localesData: {}", localesData.size()));
    for (std::size_t i = 0; i < group->buttons.size(); ++i) {
        LocaleToggle* b = group->buttons[i].get();
        if (!b) {
            continue;
        }
        plat::Text* text = firstTextBelow(b->gameObject());
        b->localeName = text;
        const bool missing = i >= localesData.size();
        plat::Log::line(
            fmt::format("icon: {0}", trueFalse(!hasOtherImage(b->gameObject(), b->gameObject().name()))));
        // True here means that there is no language for this button.
        plat::Log::line(fmt::format("localesData[{0}]: {1}", i, trueFalse(missing)));
        // A spare button keeps the label it had.
        if (missing || !text) {
            continue;
        }
        const LocaleItemData& data = localesData[i];
        plat::Log::line(fmt::format("localesData[{0}].localeName: {1}", i, data.localeName));
        text->setText(data.localeName);
        // Only the exact codes: "zh-Hans" keeps the default font.
        if (auto f = localeToFontMap.find(data.localeCode); f != localeToFontMap.end()) {
            text->setFont(f->second);
        }
    }
    // Subscribed after Init, so a selection made there would not reach the dialog and change the
    // language.
    plat::Handle<LocaleDialog> self(this);
    group->OnButtonSelected.add([self](ToggleButton& btn) {
        if (LocaleDialog* d = self.get()) {
            d->OnButtonSelected(btn);
        }
    });
}

void LocaleDialog::show(std::function<void()> onClosed) {
    DialogOnWire::show(std::move(onClosed));
    // show may come before onStarted, and the steps below need the languages loaded.
    if (!isInitialized) {
        init();
    }
    auto* loc = engine().findSystem<plat::Localization>();
    if (!loc || localesData.empty()) {
        return;
    }
    const std::string current = loc->selectedLocale().code;
    // Stays -1 when the current code is not on the list; the bar then goes to the top.
    int index = -1;
    for (const LocaleItemData& d : localesData) {
        if (d.localeCode == current) {
            index = d.index;
            break;
        }
    }
    if (LocaleToggleGroup* group = localeBtnsGroup.get()) {
        group->ResetToDeselectedState();
        group->SelectButton(index);
    }
    if (plat::Scrollbar* bar = scrollbar.get()) {
        // One language: nothing to scroll, the bar stays at the top (no division by zero).
        const int last = static_cast<int>(localesData.size()) - 1;
        // The bar runs from 1 at the top to 0 at the bottom: with five languages, index 1 gives 1
        // - 1/4 = 0.75.
        const float value =
            last > 0 && index >= 0 ? 1.0f - static_cast<float>(index) / static_cast<float>(last) : 1.0f;
        bar->setValue(value);
    }
}

void LocaleDialog::OnButtonSelected(ToggleButton& btn) {
    const int i = btn.index();
    if (i < 0 || i >= static_cast<int>(localesData.size())) {
        return;
    }
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        loc->setSelectedLocale(localesData[static_cast<std::size_t>(i)].localeCode);
    }
}

void LocaleDialog::updateArrows(int currentDataIndex) {
    // With three languages, index 0 shows only the down arrow, 1 shows both and 2 only the up
    // arrow.
    const int count = static_cast<int>(localesData.size());
    if (plat::Button* down = arrowDownBtn.get()) {
        down->gameObject().setActive(currentDataIndex < count - 1);
    }
    if (plat::Button* up = arrowUpBtn.get()) {
        up->gameObject().setActive(currentDataIndex > 0);
    }
}

void LocaleDialog::moveAndSelectLocale(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(localesData.size())) {
        return;
    }
    if (LocaleToggleGroup* group = localeBtnsGroup.get()) {
        // An already selected button is not clicked again, but the arrows below are updated either
        // way.
        if (LocaleToggle* b = group->buttons[static_cast<std::size_t>(dataIndex)].get();
            b && !b->isSelected()) {
            group->OnButtonClicked(*b);
        }
    }
    updateArrows(dataIndex);
}

} // namespace game
