/*
 * Runs the library's closing puzzle, from the falling key to the letters that fly from the table
 * into the name. The key opens the middle deck, and opening the old book brings up the desk with
 * the letters. Placing the grid sends off the first batch of letters; after that, each click turns
 * the grid and sends the next batch, and the grid takes clicks only between batches. When the
 * batch of the last turn has landed, the grid fades and the completion callback runs once.
 */
#include "locations/part2/library/ItemLast_Library.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/finds/ItemShelf_2.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/library/ItemKeyLib.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Row 0 belongs to the grid as placed and row n to the grid after n turns. The lists of a row are
// read in pairs: in row 0, table letter 7 flies to name slot 2. Across the rows each index from 0
// to 13 appears once in each list. Both lists of a row must have the same length, since the
// shorter one ends the loop in animateLetters while the table list decides which letter is last.
const std::array<ItemLast_Library::Placement, ItemLast_Library::TURNS + 1>& ItemLast_Library::placements() {
    static const std::array<Placement, TURNS + 1> table{{
        {{0, 7, 10, 13}, {0, 2, 8, 10}},
        {{3, 4, 9}, {5, 11, 13}},
        {{2, 5, 8}, {1, 7, 9}},
        {{1, 6, 11, 12}, {3, 4, 6, 12}},
    }};
    return table;
}

void ItemLast_Library::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (ItemShelf_2* deck = midDeck.get()) {
        deck->enableInteraction(false);
    }
    setShown(bookOpened, false);
    if (plat::Collider2D* grid = gridOnBook.get()) {
        // The object and its collider are switched separately: gridPlaced shows the grid, but it
        // takes no clicks until the first letters have landed.
        grid->gameObject().setActive(false);
        grid->setEnabled(false);
    }
    setShown(desktopDeck, false);
    rotCount_ = 0;
    for (const auto& slot : lettersName) {
        // Letters become children of these slots, so the slots must be active for them to be seen;
        // only the slot's own sprite is hidden.
        setShown(slot, true);
        setSpriteShown(slot, false);
    }
}

void ItemLast_Library::activate() {
    ItemKeyLib* k = key.get();
    if (!k) {
        return;
    }
    auto& tweens = engine().tweens();
    tweens.moveLocal(k->gameObject(), {keyDeckPos, 0.0f}, KEY_DROP_DUR).setEase(plat::Ease::InQuad);
    auto* sr = k->gameObject().getComponent<plat::SpriteRenderer>();
    if (!sr) {
        return;
    }
    plat::Handle<ItemLast_Library> self(this);
    // The fade lasts as long as the fall, so the key is freed when it reaches the desk and not in
    // mid-air.
    fade(*sr, 1.0f, KEY_DROP_DUR).onComplete([self] {
        ItemLast_Library* g = self.get();
        ItemKeyLib* key = g ? g->key.get() : nullptr;
        if (!key) {
            return;
        }
        // Bound again where it lies now: the desk is where it returns to.
        key->InitializeItem(g->location());
        key->enableInteraction(true);
        key->activateKey();
        if (auto* keySr = key->gameObject().getComponent<plat::SpriteRenderer>()) {
            keySr->setMaterial(g->keyLibMaterial);
        }
        SoundManager::PlaySound(g->keyDropSound, 1.0f);
    });
}

void ItemLast_Library::keyInsertedToDeck() {
    if (ItemShelf_2* deck = midDeck.get()) {
        deck->openShelf(true);
    }
}

void ItemLast_Library::oldBookOpened() {
    setShown(bookInDeck, false);
    setShown(bookClosed, false);
    setShown(bookOpened, true);
    plat::GameObject* desk = desktopDeck.get();
    if (!desk) {
        return;
    }
    desk->setActive(true);
    // The scene stores the desk at its final place. It is lowered by DESK_RISE first, and the
    // tween then lifts it back to that height.
    const glm::vec3 authored = desk->transform().localPosition();
    desk->transform().setLocalPosition(authored - glm::vec3(0.0f, DESK_RISE, 0.0f));
    engine().tweens().moveLocalY(*desk, authored.y, DESK_RISE_DUR);
}

void ItemLast_Library::enableGrid(bool enable) {
    if (plat::Collider2D* grid = gridOnBook.get()) {
        grid->setEnabled(enable);
    }
}

void ItemLast_Library::gridPlaced() {
    if (plat::Collider2D* grid = gridOnBook.get()) {
        grid->gameObject().setActive(true);
    }
    const Placement& first = placements()[0];
    animateLetters(first.table, first.name);
}

void ItemLast_Library::animateLetters(const std::vector<int>& indicesTable,
                                      const std::vector<int>& indicesName) {
    auto& tweens = engine().tweens();
    plat::Handle<ItemLast_Library> self(this);
    for (std::size_t i = 0; i < indicesTable.size() && i < indicesName.size(); ++i) {
        plat::GameObject* letter = lettersTable.at(indicesTable[i]).get();
        plat::GameObject* slot = lettersName.at(indicesName[i]).get();
        if (!letter || !slot) {
            continue;
        }
        // Keeps the letter where it is on screen while changing its parent. From then on local
        // position zero is the slot itself, which is the target of the flight below.
        letter->transform().setParent(&slot->transform(), true);
        for (plat::Renderer* r : letter->getComponentsInChildren<plat::Renderer>(true)) {
            r->setSortingLayerName(VERY_TOP_LAYER_NAME);
        }
        const bool last = i + 1 == indicesTable.size();
        plat::Handle<plat::GameObject> l(letter);
        tweens.scale(*letter, letter->transform().localScale() * 2.0f, LETTER_GROW_DUR)
            .setDelay(LETTER_GAP * static_cast<float>(i))
            .onComplete([self, l, last] {
                ItemLast_Library* g = self.get();
                if (!g || !l) {
                    return;
                }
                auto& t = g->engine().tweens();
                t.moveLocal(*l, glm::vec3(0.0f), LETTER_FLY_DUR).setEase(plat::Ease::InCubic);
                // Move and scale run side by side for the same time, so the end of the scale
                // stands for both.
                t.scale(*l, glm::vec3(1.0f), LETTER_FLY_DUR).onComplete([self, last] {
                    if (self && last) {
                        self->lettersAnimationFinished();
                    }
                });
            });
    }
}

void ItemLast_Library::gridClicked() {
    plat::Collider2D* grid = gridOnBook.get();
    if (!grid || rotCount_ >= TURNS) {
        return;
    }
    ++rotCount_;
    // Stays off through the turn and the flight of the letters, so a second click cannot raise
    // rotCount_ before this turn's row is read.
    grid->setEnabled(false);
    plat::Handle<ItemLast_Library> self(this);
    engine()
        .tweens()
        .rotateLocal(grid->gameObject(), {0.0f, 0.0f, -90.0f * static_cast<float>(rotCount_)}, GRID_TURN_DUR)
        .onComplete([self] {
            ItemLast_Library* g = self.get();
            if (!g || g->rotCount_ < 1 || g->rotCount_ > TURNS) {
                return;
            }
            const Placement& p = placements()[g->rotCount_];
            g->animateLetters(p.table, p.name);
        });
}

void ItemLast_Library::lettersAnimationFinished() {
    // Turns remain, so the grid takes a click again; otherwise this was the final batch and the
    // ending starts.
    if (rotCount_ < TURNS) {
        enableGrid(true);
        return;
    }
    plat::Collider2D* grid = gridOnBook.get();
    auto* sr = grid ? grid->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
    plat::Handle<ItemLast_Library> self(this);
    const auto end = [self] {
        ItemLast_Library* g = self.get();
        // ended_ keeps the completion callback from running a second time.
        if (!g || g->ended_) {
            return;
        }
        g->ended_ = true;
        if (plat::Collider2D* c = g->gridOnBook.get()) {
            c->gameObject().setActive(false);
        }
        g->lastActionCompletedCallback.invoke(true);
    };
    // With no sprite to fade there is no tween to wait for, so the ending runs directly.
    if (!sr) {
        end();
        return;
    }
    fade(*sr, 0.0f, GRID_FADE_DUR).onComplete(end);
}

} // namespace game
