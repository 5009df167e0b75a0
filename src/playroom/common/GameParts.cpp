/*
 * Builds shared pieces through a location builder: a pool set up from objects found by name, and a
 * tap button wired to its click handler, with both the button and its backdrop left inactive.
 */
#include "playroom/common/GameParts.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "interaction/layout/LocationBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/common/TapKey.h"

namespace game::PlayRoom {

ObjectsPool& layoutPool(LocationBuilder& b, const std::string& name, const std::string& templ, int size,
                        const std::string& parent) {
    b.object(name);
    auto& pool = b.add<ObjectsPool>(name);
    pool.objectToPool = &b.find(templ);
    pool.amountToPool = size;
    pool.objectsParent = &b.find(parent);
    return pool;
}

JoystickTouchInput& layoutJoystick(LocationBuilder& b) {
    JustOnClickController::RegisterOperations();
    pictured(b, "JoystickBackdrop").setActive(false);
    plat::GameObject& button = pictured(b, "Joystick");
    b.collider("Joystick");
    auto& catcher = button.addComponent<ClickCatcher>();
    auto& joystick = button.addComponent<JoystickTouchInput>();
    // Found by name, which relies on the backdrop having been made above.
    joystick._blackBg = &b.get<plat::SpriteRenderer>("JoystickBackdrop");
    // The handler is given by its name as text, so renaming the method means changing it here too.
    catcher.OnClicked.bind(joystick, "OnClicked");
    button.addComponent<TapKey>();
    button.setActive(false);
    return joystick;
}

} // namespace game::PlayRoom
