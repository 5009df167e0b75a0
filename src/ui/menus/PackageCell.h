#pragma once

#include "data/MapType.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"
#include "ui/menus/CarouselCell.h"
#include "ui/menus/PackageDataAdapter.h"

#include <string>

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
} // namespace plat

namespace game {

// One story part in the chooser's carousel: its picture, name and description, and a play mark
// while it can be played. The centred cell stands full size; towards the ends cells sink along
// an arc and shrink.
class PackageCell : public CarouselCell<PackageDataAdapter> {
public:
    plat::Handle<plat::Image> icon;
    plat::Handle<plat::Button> button;
    plat::Handle<plat::Text> nameTitle;
    plat::Handle<plat::Text> infoText;
    plat::Handle<plat::GameObject> playIcon;
    plat::Action<MapType> OnPackClicked;
    MapType packMapType = MapType::MapDefault;
    PackageDataAdapter packData;
    bool isInitialized = false;
    float prevPos = 0.0f;
    float velocity = 0.0f;

    // Binds the button of this copy: the pool makes cells by copying a template.
    void Initialize() override;
    void Refresh(const PackageDataAdapter& data) override;
    void OnPositionUpdated(float position) override;
    void Init();
    void packageClicked();
    using CarouselCell<PackageDataAdapter>::onEndDrag;
    void onEndDrag();
    void UpdateTargetAngle(float targetAngle);
    void OnSelectedLocaleChanged(const std::string&) {}
    void UpdateTexts() {}
};

} // namespace game
