#pragma once

#include <string_view>

namespace game {

// The outside links of the dialogs, read from the settings ("links.*") and handed to the
// platform's link opener.
class OutsideLinks {
public:
    static constexpr const char* SOCIAL_PAGE = "links.socialPage";
    static constexpr const char* STORE_PAGE = "links.storePage";
    static constexpr const char* SIBLING_ANDROID = "links.siblingStorePageAndroid";
    static constexpr const char* SIBLING_IOS = "links.siblingStorePageIos";

    // False when there is no such link or no opener.
    static bool open(std::string_view settingPath);
};

} // namespace game
