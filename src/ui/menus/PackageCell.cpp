/*
 * Shows a story part in a pooled carousel cell and reports clicks on it. Initialize binds the
 * button, Refresh takes in the data and sets what can be seen and pressed, and OnPositionUpdated
 * bends the row into an arc. A click passes on the map type stored by the latest Refresh.
 */
#include "ui/menus/PackageCell.h"

#include "core/texts/LocalExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace game {

void PackageCell::Initialize() {
    CarouselCell<PackageDataAdapter>::Initialize();
    bindClick(button.get(), &PackageCell::packageClicked);
}

void PackageCell::Refresh(const PackageDataAdapter& data) {
    // Stored before Init runs, since Init reads the name and description from packData.
    packData = data;
    packMapType = data.dataStorage().mapType;
    if (!isInitialized) {
        Init();
    }
    const bool available = data.isAvailable();
    if (icon) {
        icon->setPicture(available ? data.dataStorage().iconOpened : data.dataStorage().iconClosed);
    }
    if (playIcon) {
        playIcon->setActive(available);
    }
    if (button) {
        button->setInteractable(available && data.isUnlocked());
    }
    if (nameTitle) {
        nameTitle->setEnabled(available);
    }
}

void PackageCell::Init() {
    isInitialized = true;
    if (nameTitle) {
        nameTitle->setText(LocalExtension::value(packData.dataStorage().packName));
    }
    if (infoText) {
        infoText->setText(LocalExtension::value(packData.dataStorage().packDescription));
    }
}

void PackageCell::OnPositionUpdated(float position) {
    // q is 0 at the centre and -1 or 1 at the ends. At position 0.75 it is 0.5, which lowers the
    // cell by about 33.5 and scales it to 0.9; at position 1 the cell is 250 lower and scaled to
    // 0.8.
    const float q = 2.0f * position - 1.0f;
    glm::vec3 local = transform().localPosition();
    // The max keeps a rounding error at the ends from giving the root a negative argument.
    local.y = (1.0f - std::sqrt(std::max(0.0f, 1.0f - q * q))) * -250.0f;
    transform().setLocalPosition(local);
    transform().setLocalScale(glm::vec3(0.8f + 0.2f * (1.0f - std::abs(q))));
}

void PackageCell::packageClicked() {
    OnPackClicked.invoke(packMapType);
}

void PackageCell::onEndDrag() {
    UpdateTargetAngle(0.0f);
}

void PackageCell::UpdateTargetAngle(float targetAngle) {
    transform().setLocalEulerAngles({0.0f, 0.0f, targetAngle});
}

} // namespace game
