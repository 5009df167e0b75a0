/*
 * Carries a domino from the hand to the board and back. A touch lifts and straightens it, a drag
 * moves it, and on release the OnDragCompleted listener decides whether it stays or returns.
 * Initialize records the starting turn, values and sort order that reset restores. Whatever turns
 * the tile must then call keepNumbersUpright, since the numbers would otherwise turn with it.
 */
#include "locations/part2/mental_hospital/Tile.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace game {

void Tile::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (const plat::SpriteRenderer* s = sr.get()) {
        originSortOrder_ = s->sortingOrder();
    }
    originEuler_ = transform().eulerAngles();
    originFirstValue_ = valueFirst;
    originSecondValue_ = valueSecond;
}

void Tile::setSortOrder(int order) {
    if (plat::SpriteRenderer* s = sr.get()) {
        s->setSortingOrder(order);
    }
    // The numbers stay just above the tile's face.
    for (const auto& half : halves) {
        if (plat::GameObject* h = half.get()) {
            if (auto* hs = h->getComponent<plat::SpriteRenderer>()) {
                hs->setSortingOrder(order + 1);
            }
        }
    }
}

void Tile::keepNumbersUpright() {
    for (const auto& half : halves) {
        if (plat::GameObject* h = half.get()) {
            // The identity in world space, w first, which cancels any turn of the tile itself.
            h->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
}

void Tile::touchDown(glm::vec3 pos) {
    ItemInter::touchDown(pos);
    transform().setPosition(pos + glm::vec3(0.0f, verticalShift, 0.0f));
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    keepNumbersUpright();
    setSortOrder(DRAG_SORT_ORDER);
    OnTouchedDown.invoke(this);
}

void Tile::dragged(glm::vec3 pos) {
    ItemInter::dragged(pos);
    transform().setPosition(pos + glm::vec3(0.0f, verticalShift, 0.0f));
}

void Tile::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    const bool accepted = OnDragCompleted.invoke(false, this);
    if (accepted) {
        // Marked as used before the step is announced, so a listener that calls
        // Player::enableTiles already finds this tile out of play.
        isUsed_ = true;
        onPlayerMadeStep.invoke(player_, this);
    } else {
        transform().setPosition(originPos());
        transform().setLocalRotation(originLocRotation());
        keepNumbersUpright();
    }
    setSortOrder(originSortOrder_);
}

void Tile::reset() {
    // A tween still running would go on moving the tile after it is put back.
    engine().tweens().killTweensOf(gameObject());
    isUsed_ = false;
    // Before Initialize there are no recorded origins, so only the tweens and the used flag are
    // cleared.
    if (isInitialized()) {
        transform().setPosition(originPos());
        transform().setEulerAngles(originEuler_);
        valueFirst = originFirstValue_;
        valueSecond = originSecondValue_;
        keepNumbersUpright();
        setSortOrder(originSortOrder_);
    }
}

void Tile::rotateOn180() {
    const glm::vec3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x, e.y, e.z + 180.0f});
    // The values follow the picture: a 2|5 tile turned end for end reads 5|2.
    std::swap(valueFirst, valueSecond);
    keepNumbersUpright();
}

bool Tile::isInPlaceableAreaOf(const plat::SpriteRenderer& place) const {
    const glm::vec3 p = transform().position();
    const glm::vec3 c = place.transform().position();
    const glm::vec3 half = place.bounds().extents;
    // Tests the tile's centre, not its outline, against the marker's bounds. With a half width of
    // 0.5, an offset of 0.4 is inside and exactly 0.5 is outside.
    return std::abs(p.x - c.x) < half.x && std::abs(p.y - c.y) < half.y;
}

void Tile::setFinalPosition(const plat::SpriteRenderer& place) {
    transform().setLocalScale(place.transform().localScale());
    transform().setPosition(place.transform().position());
    // Subtracts the marker's turn from the tile's: a tile at 90 on a marker at 90 ends at 0.
    transform().setEulerAngles(transform().eulerAngles() - place.transform().eulerAngles());
    keepNumbersUpright();
}

std::string Tile::ToString() const {
    return fmt::format("Name: {}\nVF: {}, VS: {}\n\n", gameObject().name(), valueFirst, valueSecond);
}

} // namespace game
