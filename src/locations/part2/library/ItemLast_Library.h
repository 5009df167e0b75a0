#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class Collider2D;
}

namespace game {

class ItemKeyLib;
class ItemShelf_2;

// The library's goal: the key drops from the web onto the desk, opens the middle drawer and the
// old book found there; a letter grille laid on the opened book is turned three times, and the
// letters it uncovers fly into the slots of a name.
class ItemLast_Library : public ItemLastElementToFind {
public:
    static constexpr int LETTERS = 14;
    static constexpr int TURNS = 3;
    static constexpr float KEY_DROP_DUR = 0.6f;
    static constexpr float DESK_RISE = 3.0f;
    static constexpr float DESK_RISE_DUR = 0.6f;
    static constexpr float LETTER_GAP = 0.2f;
    static constexpr float LETTER_GROW_DUR = 0.8f;
    static constexpr float LETTER_FLY_DUR = 0.7f;
    static constexpr float GRID_TURN_DUR = 1.0f;
    static constexpr float GRID_FADE_DUR = 0.7f;

    // Which letters of the page show through the grille, and the slots of the name they fill:
    // laid on the book, then after each quarter turn.
    struct Placement {
        std::vector<int> table;
        std::vector<int> name;
    };
    static const std::array<Placement, TURNS + 1>& placements();

    plat::Handle<ItemShelf_2> midDeck;
    plat::Handle<ItemKeyLib> key;
    plat::Handle<plat::GameObject> bookInDeck;
    plat::Handle<plat::GameObject> bookClosed;
    plat::Handle<plat::GameObject> bookOpened;
    plat::Handle<plat::GameObject> desktopDeck;
    plat::Handle<plat::Collider2D> gridOnBook;
    plat::AudioClipRef keyDropSound;
    std::vector<plat::Handle<plat::GameObject>> lettersTable;
    std::vector<plat::Handle<plat::GameObject>> lettersName;
    glm::vec2 keyDeckPos{0.0f};
    plat::Material keyLibMaterial;

    int rotCount() const { return rotCount_; }
    bool isGameFinished() const { return rotCount_ > 2; }

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound in the scene.
    void keyInsertedToDeck();
    void oldBookOpened();
    void gridPlaced();
    void gridClicked();

private:
    void animateLetters(const std::vector<int>& indicesTable, const std::vector<int>& indicesName);
    void lettersAnimationFinished();
    void enableGrid(bool enable);

    int rotCount_ = 0;
    bool ended_ = false;
};

} // namespace game
