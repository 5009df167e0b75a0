/*
 * Creates the consent window's object tree in code and then fills it for one language. build makes
 * the backdrop, panel, texts and buttons and stores handles to them; Initialize picks the font,
 * sizes and text direction, writes the words and connects the buttons. AddOnClickListener puts a
 * further callback on the accept button. Hindi uses a separate block in place of the main text,
 * and build leaves that block hidden until Initialize needs it.
 */
#include "ui/consent/GDPRWindowController.h"

#include "platform/log/Log.h"
#include "platform/net/WebService.h"
#include "platform/scene/Engine.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/UserConsentLanguage.h"
#include "ui/consent/HindiBlockController.h"
#include "ui/menus/CaptionButton.h"
#include "ui/menus/OverlayCanvas.h"
#include "ui/menus/PlainLabel.h"

namespace game {

namespace {

constexpr plat::Color kBackdrop{0.04f, 0.05f, 0.08f, 0.92f};
constexpr plat::Color kPanel{0.97f, 0.95f, 0.9f, 1.0f};
constexpr plat::Color kInk{0.1f, 0.08f, 0.06f, 1.0f};
constexpr plat::Color kFaintInk{0.35f, 0.33f, 0.3f, 1.0f};
constexpr glm::vec2 kPanelSize{1400.0f, 940.0f};
constexpr float kTextMin = PlainLabel::kMinFontSize;

// Size and position are in the units of the parent's layout; the positions in build count from the
// parent's anchor.
void place(plat::GameObject& go, glm::vec2 size, glm::vec2 pos) {
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
}

plat::Text& text(plat::Engine& e, plat::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 pos,
                 float maxSize) {
    plat::Text& t = PlainLabel::build(e, parent, name, "", size, pos, maxSize);
    t.setColor(kInk);
    // With rich text off, any markup characters in a translated text or company name are shown as
    // they are.
    t.setRichText(false);
    return t;
}

plat::Button& button(plat::Engine& e, plat::GameObject& parent, const char* name, glm::vec2 size,
                     glm::vec2 pos) {
    plat::Button& b = CaptionButton::build(e, parent, name, "", size);
    plat::RectTransform::of(b.gameObject()).setAnchoredPosition(pos);
    return b;
}

// An empty link or an engine without a web service makes the press do nothing.
void openLink(const std::string& link) {
    if (link.empty()) {
        return;
    }
    if (auto* web = plat::Engine::current().findSystem<plat::WebService>()) {
        web->openUrl(link);
    }
}

} // namespace

GDPRWindowController& GDPRWindowController::build(plat::Engine& e) {
    // The backdrop takes every press: the game below waits for the answer.
    plat::GameObject& root = OverlayCanvas::build(e, "GDPRWindow", "Backdrop", kSortingOrder, kBackdrop)
                                 .transform()
                                 .parent()
                                 ->gameObject();

    auto& panel = e.createObject("Panel", &root);
    auto& panelImage = panel.addComponent<plat::Image>();
    panelImage.setColor(kPanel);
    panelImage.setCornerRadius(36.0f);
    place(panel, kPanelSize, {0.0f, 0.0f});

    auto& w = root.addComponent<GDPRWindowController>();
    auto& logo = e.createObject("Logo", &panel);
    auto& logoImage = logo.addComponent<plat::Image>();
    // The logo is decoration and must not take presses.
    logoImage.setRaycastTarget(false);
    logoImage.setColor({1.0f, 1.0f, 1.0f, 0.0f}); // shows only a picture, once one is set
    place(logo, {150.0f, 150.0f}, {0.0f, 360.0f});
    w.logoImage = &logoImage;

    w._headerText = &text(e, panel, "Header", {1200.0f, 110.0f}, {0.0f, 215.0f}, 64.0f);
    w._gdprText = &text(e, panel, "MainText", {1240.0f, 300.0f}, {0.0f, 0.0f}, 40.0f);

    auto& hindiGo = e.createObject("HindiBlock", &panel);
    // Same size and place as MainText, so only one of the two may be active at a time.
    place(hindiGo, {1240.0f, 300.0f}, {0.0f, 0.0f});
    auto& hindi = hindiGo.addComponent<HindiBlockController>();
    auto& shortBlock = e.createObject("ShortCompanyNameBlock", &hindiGo);
    place(shortBlock, {1240.0f, 70.0f}, {0.0f, 110.0f});
    hindi.shortCompanyNameTextView =
        &text(e, shortBlock, "CompanyName", {600.0f, 70.0f}, {0.0f, 0.0f}, 44.0f);
    auto& longBlock = e.createObject("LongCompanyNameBlock", &hindiGo);
    place(longBlock, {1240.0f, 70.0f}, {0.0f, 110.0f});
    hindi.longCompanyNameTextView = &text(e, longBlock, "CompanyName", {1240.0f, 70.0f}, {0.0f, 0.0f}, 40.0f);
    hindi.shortCompanyNameBlock = &shortBlock;
    hindi.longCompanyNameBlock = &longBlock;
    // Starts with the short form of the name block showing; both forms occupy the same strip and
    // would overlap.
    longBlock.setActive(false);
    // With centred pivots the name strip and this body lie 150 apart, and half their heights add
    // up to 140, which leaves a gap of 10. A change to either height has to keep that sum below
    // the distance.
    w.hindiBodyText = &text(e, hindiGo, "Body", {1240.0f, 210.0f}, {0.0f, -40.0f}, 40.0f);
    w.hindiBlockController = &hindi;
    hindiGo.setActive(false);

    // At 460 wide and 260 to each side of the middle, the two buttons leave a gap of 60 between
    // them.
    plat::Button& terms = button(e, panel, "TermsButton", {460.0f, 120.0f}, {-260.0f, -220.0f});
    plat::Button& privacy = button(e, panel, "PrivacyButton", {460.0f, 120.0f}, {260.0f, -220.0f});
    plat::Button& accept = button(e, panel, "AcceptButton", {520.0f, 120.0f}, {0.0f, -375.0f});
    w._termsButton = &terms;
    w._privacyButton = &privacy;
    w._acceptButton = &accept;
    w._termsText = CaptionButton::captionOf(terms);
    w._privacyText = CaptionButton::captionOf(privacy);
    w._acceptText = CaptionButton::captionOf(accept);
    // Captions break only where their text does: a long word shrinks instead of splitting.
    for (plat::Text* caption : {w._termsText.get(), w._privacyText.get(), w._acceptText.get()}) {
        caption->setWrap(false);
    }

    // Reaches from 490 to 690 across a panel whose half width is 700, so it clears the accept
    // button, which ends at 260.
    auto& iso = text(e, panel, "IsoText", {200.0f, 40.0f}, {590.0f, -440.0f}, 24.0f);
    iso.setColor(kFaintInk);
    w.isoIosText = &iso;

    w.defaultFont = plat::FontLibrary::kDefaultFont;
    w.thaiFont = "NotoSansThai";
    w.hindiFontChankaya = "NotoSansDevanagari";
    return w;
}

void GDPRWindowController::setFonts(const std::string& font) {
    // The language code label and the Hindi texts are not in this list. Initialize sets the Hindi
    // body's font itself, and the label keeps the font it was built with.
    for (plat::Handle<plat::Text>* t : {&_headerText, &_gdprText, &_termsText, &_privacyText, &_acceptText}) {
        if (*t) {
            (*t)->setFont(font);
        }
    }
}

// Meant to run once per window: the click handlers are added, not replaced, so a second call would
// open each link twice. The handles are checked one by one, so a window lacking some of its parts
// is still filled as far as possible.
void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      const std::string& companyLogo, const std::string& iso) {
    if (logoImage) {
        logoImage->setPicture(companyLogo);
        // The image was built fully transparent; it becomes opaque only with a picture, since
        // otherwise a plain white square would show.
        logoImage->setColor({1.0f, 1.0f, 1.0f, companyLogo.empty() ? 0.0f : 1.0f});
    }
    if (isHindi) {
        // No legacy-encoded Hindi face exists here: the Devanagari face draws the Unicode text.
        setFonts(hindiFontChankaya);
        if (_gdprText) {
            // Makes room for the Hindi block, which lies in the same place.
            _gdprText->gameObject().setActive(false);
        }
        if (hindiBlockController) {
            hindiBlockController->gameObject().setActive(true);
            hindiBlockController->SetCompanyName(companyName);
        }
        if (hindiBodyText) {
            // The name stands in its own block, above the rest of the text.
            hindiBodyText->setFont(hindiFontChankaya);
            // Description has already put the name into mainText, so it is cut out again here. An
            // empty name leaves the text as it is, because ReplaceAll returns at once for an empty
            // search.
            hindiBodyText->setText(
                UserConsentLanguage::Trim(UserConsentLanguage::ReplaceAll(mainText, companyName, "")));
        }
    } else if (isThai) {
        // Thai gets larger limits than the ones set in build, for example 120 instead of 40 for
        // the main text. Best fit takes the same value as its maximum, so the text may shrink from
        // there down to kTextMin to fit its box.
        setFonts(thaiFont);
        for (auto [t, size] :
             {std::pair{&_headerText, 80.0f}, std::pair{&_acceptText, 80.0f}, std::pair{&_gdprText, 120.0f},
              std::pair{&_termsText, 80.0f}, std::pair{&_privacyText, 80.0f}}) {
            if (*t) {
                (*t)->setFontSize(size);
                (*t)->setBestFit(true, kTextMin, size);
            }
        }
    } else {
        setFonts(defaultFont);
    }
    if (goesOverflow && _gdprText) {
        // The layout breaks right-to-left lines itself, so the text keeps wrapping in its box
        // instead of running over it; it only needs the paragraph direction.
        _gdprText->setRightToLeft(true);
    }
    // Runs for every language after the font and size are set. In Hindi the hidden main text
    // receives its words too, which has no visible effect.
    for (auto [t, words] : {std::pair{&_headerText, &headerText}, std::pair{&_gdprText, &mainText},
                            std::pair{&_termsText, &termsButton}, std::pair{&_privacyText, &privacyButton},
                            std::pair{&_acceptText, &accept}}) {
        if (*t) {
            (*t)->setText(*words);
        }
    }
    if (_acceptButton) {
        _acceptButton->onClick.add(std::move(onAccept));
    }
    if (_privacyButton) {
        // The link is captured by value, as the parameter is a reference to a caller's string that
        // may be gone by the time of the press.
        _privacyButton->onClick.add([linkPrivacy] { openLink(linkPrivacy); });
    }
    if (_termsButton) {
        _termsButton->onClick.add([linkTerms] { openLink(linkTerms); });
    }
    if (isoIosText) {
        isoIosText->setText(iso);
#ifndef NDEBUG
        isoIosText->gameObject().setActive(false);
#endif
    }
}

// Joins the callback given to Initialize on the same button and does not replace it; without an
// accept button the callback is dropped.
void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    if (_acceptButton) {
        _acceptButton->onClick.add(std::move(onConfirmed));
    }
}

} // namespace game
