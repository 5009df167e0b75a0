#pragma once

#include "locations/new_year/store_outside/VendingProductType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace plat {
class GameObject;
class TextMesh;
class Transform;
} // namespace plat

namespace game {

// One product behind the vending machine's glass, with its price and code tags; it drops onto
// the tray when bought and goes back on a restart.
class VendingProduct : public plat::Component {
public:
    static constexpr int DROP_ORDER = 15;

    plat::Handle<plat::GameObject> item;
    plat::Handle<plat::TextMesh> priceText;
    plat::Handle<plat::TextMesh> codeText;
    int price = 0;
    std::string code;
    VendingProductType type = VendingProductType::None;

    int Price() const { return price; }
    const std::string& Code() const { return code; }
    VendingProductType Type() const { return type; }

    void onStarted() override;
    // Falls to the target's height after a short pause, then calls onCompleted.
    void DropTheItem(const plat::Transform& target, std::function<void()> onCompleted);
    // Back on its shelf, its fall stopped.
    void Reset();

private:
    void restoreOrder();
    glm::vec2 itemOriginPos_{0.0f};
    int order_ = 0;
    bool dropping_ = false;
};

} // namespace game
