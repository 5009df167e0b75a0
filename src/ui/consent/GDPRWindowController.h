#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "services/IConsentWindow.h"

#include <functional>
#include <string>

namespace plat {
class Button;
class Engine;
class GameObject;
class Image;
class Text;
} // namespace plat

namespace game {

class HindiBlockController;

// The consent window: the publisher's logo, a header, the main text, buttons to the terms of use and
// the privacy policy, and the accept button (there is no other way out). On a canvas of its own over
// everything else.
class GDPRWindowController : public plat::Component, public IConsentWindow {
public:
    static constexpr int kSortingOrder = 900;

    plat::Handle<plat::Text> _headerText;
    plat::Handle<plat::Text> _gdprText;
    plat::Handle<plat::Text> _termsText;
    plat::Handle<plat::Text> _privacyText;
    plat::Handle<plat::Text> _acceptText;
    plat::Handle<plat::Button> _acceptButton;
    plat::Handle<plat::Button> _termsButton;
    plat::Handle<plat::Button> _privacyButton;
    std::string thaiFont;
    std::string hindiFontChankaya;
    std::string defaultFont;
    plat::Handle<HindiBlockController> hindiBlockController;
    plat::Handle<plat::Text> hindiBodyText;
    plat::Handle<plat::Image> logoImage;
    plat::Handle<plat::Text> isoIosText;

    // The window, built in the active scene.
    static GDPRWindowController& build(plat::Engine& e);

    void Initialize(std::function<void()> onAccept, const std::string& headerText,
                    const std::string& mainText, const std::string& termsButton,
                    const std::string& privacyButton, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                    bool goesOverflow, bool isThai, const std::string& companyName,
                    const std::string& companyLogo, const std::string& iso) override;
    void AddOnClickListener(std::function<void()> onConfirmed) override;
    plat::GameObject& windowObject() override { return gameObject(); }

private:
    void setFonts(const std::string& font);
};

} // namespace game
