#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// One pile of books, bottom first: a book added hops onto the top and only the top book can be
// touched. The piles build up silently at the start.
class BooksStack : public plat::Component {
public:
    static constexpr int FLIGHT_ORDER = 100;
    static constexpr float JUMP_POWER = 0.6f;
    static constexpr float JUMP_DUR = 0.4f;
    static constexpr float SILENT_START = 0.5f;

    int maxAmount = 5;
    glm::vec2 lowerPos{0.0f};
    glm::vec2 upperPos{0.0f};
    std::vector<plat::Handle<plat::GameObject>> initialSetOfBooks;
    int startSortOrder = 0;
    plat::AudioClipRef swipeClip;

    const std::vector<plat::Handle<plat::GameObject>>& books() const { return books_; }

    void onStarted() override;
    void addBook(plat::GameObject& book);
    plat::GameObject* removeTopBook();
    plat::GameObject* getTopBook() const;
    bool isEmpty() const { return books_.empty(); }
    bool isFull() const { return static_cast<int>(books_.size()) >= maxAmount; }
    // Whether a book of the pile has that book's name.
    bool hasStackBook(const plat::GameObject& book) const;

private:
    plat::Routine start();

    std::vector<plat::Handle<plat::GameObject>> books_;
    bool ignoreStartPlaySound_ = false;
};

} // namespace game
