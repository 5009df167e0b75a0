/*
 * Helpers that builders call to put together click targets, switches, focus points and puzzle
 * strips. Objects are created or found by name through the builder, and their numbers and
 * positions are read from the layout, so one name has to match in both. Most hand back the
 * component they made, for the caller to wire further.
 */
#include "locations/kit/ScenePieces.h"

#include "core/camera/CamFocusData.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ObjectSwitch.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"

namespace game {

// The object is made first, with or without a picture, because the kit's clickTarget then refers
// to it by name alone.
ClickCatcher& clickTarget(LocationKit& kit, const std::string& name, const std::string& target,
                          const std::string& operation, const std::string& parent, bool pictured) {
    if (pictured) {
        kit.picture(name, parent);
    } else {
        kit.builder().object(name, parent);
    }
    return kit.clickTarget(name, target, operation);
}

ObjectSwitch& objectSwitch(LocationBuilder& b, const std::string& name,
                           std::initializer_list<const char*> show, std::initializer_list<const char*> hide) {
    // Registered here, so that a caller can bind "apply" on the returned switch straight away.
    ObjectSwitch::registerOperations();
    auto& s = b.add<ObjectSwitch>(name);
    // Names are looked up now, not when the event comes, so the listed objects have to be built
    // before the switch.
    for (const char* o : show) {
        s.show.emplace_back(&b.find(o));
    }
    for (const char* o : hide) {
        s.hide.emplace_back(&b.find(o));
    }
    return s;
}

CamFocusData& focusPoint(LocationBuilder& b, const std::string& name, const std::string& parent) {
    b.object(name, parent);
    auto& d = b.add<CamFocusData>(name);
    // One tunable carries two values: (3.5, 0.8) means a camera size of 3.5 reached in 0.8
    // seconds.
    const glm::vec2 sizeAndTime = b.layout().tunableVec2(name);
    d.camOrthoSize = sizeAndTime.x;
    d.focusAnimDuration = sizeAndTime.y;
    return d;
}

plat::Sprite look(LocationBuilder& b, const std::string& object, const std::string& pictureTunable) {
    const auto* sr = b.find(object).getComponent<plat::SpriteRenderer>();
    if (!sr || !sr->sprite()) {
        throw std::runtime_error("object '" + object + "' has no picture for a second look");
    }
    // Works on a copy, so the object's own sprite keeps its name and picture. For "Door" and
    // "openPicture" the copy is named "Door_openPicture".
    plat::Sprite s = *sr->sprite();
    s.name = object + "_" + pictureTunable;
    s.picture = b.layout().tunableText(pictureTunable);
    return s;
}

plat::AudioClipRef clip(const LocationBuilder& b, const std::string& name) {
    return b.sound(name).clip;
}

std::string numbered(const std::string& prefix, int i) {
    return prefix + std::to_string(i);
}

MiniGameUI& puzzleStrip(LocationBuilder& b, const std::string& parent, const std::string& miniGameName,
                        LocName location, const std::string& centreTunable, bool withHint, bool withRestart) {
    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), b.find(parent), miniGameName, location,
                                              b.layout().tunableVec2(centreTunable));
    // The strip is built whole and its unwanted buttons are switched off by object name, so those
    // two names have to match the ones MiniGameUIBuilder gives.
    for (plat::Transform* t : ui.transform().children()) {
        const std::string& name = t->gameObject().name();
        if ((name == "MiniGameHintButton" && !withHint) ||
            (name == "MiniGameRestartButton" && !withRestart)) {
            t->gameObject().setActive(false);
        }
    }
    return ui;
}

glm::vec3 layoutPoint(const LocationLayout& layout, const std::string& name) {
    return glm::vec3(layout.object(name).pos, 0.0f);
}

std::vector<glm::vec3> layoutPoints(const LocationLayout& layout, const std::string& prefix) {
    std::vector<glm::vec3> points;
    // The layout's numbered gives the count, the free function the name: a count of 3 reads
    // prefix0 to prefix2, and 0 gives an empty list.
    for (int i = 0; i < layout.numbered(prefix); ++i) {
        points.push_back(layoutPoint(layout, numbered(prefix, i)));
    }
    return points;
}

} // namespace game
