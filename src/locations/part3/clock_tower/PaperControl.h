#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemDefSwipe_2;

// Papers blowing down from the tower: each swipe catches one, which lands crumpled; the third
// frees the paper to find.
class PaperControl : public plat::Component {
public:
    static constexpr int SWIPES_TO_FREE = 3;

    plat::Handle<ItemDefSwipe_2> _swipeDetector;
    plat::Handle<ItemDefClick> _findablePaper;
    std::vector<plat::Handle<plat::GameObject>> _dropingPapers;
    std::vector<plat::Handle<ItemDefDrag_2>> _crumpledPapers;

    int swipes() const { return _swipeIndex; }

    void onStarted() override;

private:
    void swiped();

    int _swipeIndex = 0;
};

} // namespace game
