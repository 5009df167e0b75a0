/*
 * Restyles a language button's label as it is selected and deselected. Setup stores the colours
 * and the label's normal size, which deselecting restores. Bold is done with tags in the text
 * itself, so both updates first reduce the label to its plain form.
 */
#include "ui/locale/LocaleToggle.h"

#include "platform/log/Log.h"

#include <string>
#include <string_view>

namespace game {

namespace {
constexpr std::string_view kBold = "<b>";
constexpr std::string_view kBoldEnd = "</b>";

std::string plainOf(const std::string& text) {
    if (text.size() >= kBold.size() + kBoldEnd.size() && text.starts_with(kBold) &&
        text.ends_with(kBoldEnd)) {
        // A tagged label of 14 characters loses 3 in front and 4 behind, leaving the 7 of the
        // name.
        return text.substr(kBold.size(), text.size() - kBold.size() - kBoldEnd.size());
    }
    return text;
}

std::string boldOf(const std::string& text) {
    return std::string(kBold) + text + std::string(kBoldEnd);
}
} // namespace

void LocaleToggle::Setup(plat::Color selected, plat::Color deselected) {
    textSelectedColor = selected;
    textDeselectedColor = deselected;
    if (plat::Text* t = localeName.get()) {
        fontSize = t->fontSize();
        t->setColor(plat::Color::white());
    }
    plat::Log::line("SETUP");
}

void LocaleToggle::UpdateSelectedState() {
    if (plat::Text* t = localeName.get()) {
        // Stripping before tagging keeps a label that is selected twice from getting nested tags.
        t->setText(boldOf(plainOf(t->text())));
        t->setColor(textSelectedColor);
        t->setFontSize(t->fontSize() * kSelectedScale);
    }
}

void LocaleToggle::UpdateDeselectedState() {
    if (plat::Text* t = localeName.get()) {
        t->setText(plainOf(t->text()));
        t->setColor(textDeselectedColor);
        // Zero means that Setup has not measured a label, so the current size is left alone.
        if (fontSize > 0.0f) {
            t->setFontSize(fontSize);
        }
    }
}

} // namespace game
