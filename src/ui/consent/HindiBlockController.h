#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace plat {
class GameObject;
class Text;
} // namespace plat

namespace game {

// The Hindi consent text with the company's name set apart from it: a short name sits in the
// short block, a long one (12 characters or more) in the long block, which has room for it.
class HindiBlockController : public plat::Component {
public:
    static constexpr int kLongNameLength = 12;

    plat::Handle<plat::GameObject> shortCompanyNameBlock;
    plat::Handle<plat::GameObject> longCompanyNameBlock;
    plat::Handle<plat::Text> shortCompanyNameTextView;
    plat::Handle<plat::Text> longCompanyNameTextView;

    void SetCompanyName(const std::string& companyName);
};

} // namespace game
