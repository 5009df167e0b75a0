#pragma once

#include <functional>
#include <string>

namespace plat {
class GameObject;
}

namespace game {

// The consent window as the consent manager fills and shows it; the interface builds it (the
// settings' popup prefab).
class IConsentWindow {
public:
    virtual ~IConsentWindow() = default;
    virtual void Initialize(std::function<void()> onAccept, const std::string& headerText,
                            const std::string& mainText, const std::string& termsButton,
                            const std::string& privacyButton, const std::string& linkTerms,
                            const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                            bool goesOverflow, bool isThai, const std::string& companyName,
                            const std::string& companyLogo, const std::string& iso) = 0;
    // Runs after the handlers added before it.
    virtual void AddOnClickListener(std::function<void()> onConfirmed) = 0;
    // The window's root, destroyed once accepted.
    virtual plat::GameObject& windowObject() = 0;
};

} // namespace game
