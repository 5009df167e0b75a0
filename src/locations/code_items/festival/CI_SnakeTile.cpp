/*
 * Holds a tile's place in its snake puzzle and answers size and touch questions from its
 * background sprite. init must run first, as it finds that sprite; without it resize does nothing
 * and containsPos is false.
 */
#include "locations/code_items/festival/CI_SnakeTile.h"

#include "platform/scene/GameObject.h"

namespace game {

void CI_SnakeTile::init(int snakeIndex, int index) {
    snakeIndex_ = snakeIndex;
    boardIndex_ = index;
    bgSr_ = gameObject().getComponent<plat::SpriteRenderer>();
}

void CI_SnakeTile::resize(float size) {
    const plat::SpriteRenderer* bg = bgSr_.get();
    const float width = bg ? bg->bounds().size().x : 0.0f;
    // Also avoids dividing by a zero width.
    if (width <= 0.0f) {
        return;
    }
    // Scales relative to the current scale: a background 2 wide asked to be 1 wide is halved on
    // all axes, keeping its proportions.
    transform().setLocalScale(transform().localScale() * (size / width));
}

void CI_SnakeTile::EnableArrows(bool on) {
    if (plat::SpriteRenderer* a = _arrows.get()) {
        a->setEnabled(on);
    }
}

bool CI_SnakeTile::containsPos(glm::vec2 worldPos) const {
    const plat::SpriteRenderer* bg = bgSr_.get();
    if (!bg) {
        return false;
    }
    const glm::vec2 half = glm::vec2(bg->bounds().extents);
    const glm::vec2 at = glm::vec2(transform().position());
    return worldPos.x >= at.x - half.x && worldPos.x <= at.x + half.x && worldPos.y >= at.y - half.y &&
           worldPos.y <= at.y + half.y;
}

} // namespace game
