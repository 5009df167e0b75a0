#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <memory>
#include <vector>

namespace plat {
class AudioSource;
class Collider2D;
} // namespace plat

namespace game {

class ClickCatcher;
class VertexBoard;
class VertexSlot;

// The bunker's board of places and lines: a click selects a chip and a click on an empty
// neighbour moves it there (the rules are VertexBoard's); with every chip at home the board lights
// up, once, and leads on. The overlay's skip sends every chip home at once.
class VertexGame : public plat::Component {
public:
    static constexpr float FINISH_WAIT = 0.5f;
    // Place 0 is joined to every place but 4, place 4 to 2, 3, 5 and 6; and 1-2, 6-7.
    static const std::vector<std::vector<int>> DEFAULT_ADJACENCY;

    std::vector<std::vector<int>> sourceAdjacencyMatrix = DEFAULT_ADJACENCY;
    std::vector<plat::Handle<VertexSlot>> slots;
    plat::Handle<ClickCatcher> afterGameOverClickCatcher;
    plat::Handle<ClickCatcher> darkBgCloser;
    plat::Handle<plat::Collider2D> blocker;
    plat::AudioClipRef clickSound;
    plat::AudioClipRef fireSound;
    plat::SceneEvent<> onGameFinished;
    // Raised at once when the last chip comes home, before the solved board leads on.
    plat::Action<> onSolved;

    VertexGame();
    ~VertexGame() override;

    bool isSolved() const { return solved_; }
    VertexSlot* selectedSlot() const;
    // Per place number, the home of the chip on it, or VertexBoard::NONE.
    std::vector<int> chipsByPlace() const;

    void onStarted() override;
    void onSlotClicked(VertexSlot* slot);
    void skip();
    void checkForGameOver();

private:
    plat::Routine finishingGame();
    VertexSlot* homeOf(int originIndex) const;

    std::unique_ptr<VertexBoard> graph_;
    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<VertexSlot> selectedSlot_;
    bool solved_ = false;
};

} // namespace game
