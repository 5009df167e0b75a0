#pragma once

#include <vector>

namespace game {

// The pressed-flower book's round: which flowers lie on their pages, which fall under the open
// book, and the win, reached once whether the last flower is laid in or the skip lays them all.
class FlowerBookPages {
public:
    explicit FlowerBookPages(int flowers) : _placed(static_cast<std::size_t>(flowers), false) {}

    int size() const { return static_cast<int>(_placed.size()); }
    bool isPlaced(int flower) const;
    bool allPlaced() const;
    bool isOver() const { return _over; }
    // The flowers not laid in yet: they fall under the book when it opens and go back to the scene
    // when it closes.
    std::vector<int> loose() const;
    // The flower lies on its page; true when this starts the win (the last one, once).
    bool place(int flower);
    // Every flower goes to its page; true when this starts the win (not once it has started).
    bool skip();

private:
    bool finish();

    std::vector<bool> _placed;
    bool _over = false;
};

} // namespace game
