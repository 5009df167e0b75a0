#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemInter;
class ItemDragToSlots;
class MiniGameUI;

// The toy railway: loose rails dragged into the gaps of the track; with every rail in its own
// gap the board zooms away, the finished track shows, the train whistles and its smoke is found.
class TrainMiniGame_Livingroom : public plat::Component {
public:
    std::vector<plat::Handle<ItemDragToSlots>> _rails;
    std::vector<plat::Handle<plat::SpriteRenderer>> _fixedRails;
    plat::Handle<plat::SpriteRenderer> _trainReilsCompleted;
    plat::Handle<plat::SpriteRenderer> _penoplast;
    plat::Handle<plat::SpriteRenderer> _wire;
    plat::Handle<ClickCatcher> _blackBg; // the dark background, its click closes the overlay
    plat::Handle<MiniGameUI> _miniGameUI;
    plat::Handle<ItemDefClick> FF_Smoke;
    plat::AudioClipRef _trainWhistle;
    glm::vec2 _targetPos{0.0f};
    glm::vec2 _targetScale{1.0f};
    // The room's item that opens the puzzle: it opens nothing once the puzzle is over.
    plat::Handle<ItemInter> _opener;

    void onStarted() override;

    void RegisterRailPlacement();
    void Win();
    void OnSkipButtonClicked();

    plat::Color initialRailsColor() const { return _initialRailsColor; }
    bool isOver() const { return _over; }

private:
    plat::Color _initialRailsColor = plat::Color::white();
    bool _over = false; // won or skipped: the end runs once
};

} // namespace game
