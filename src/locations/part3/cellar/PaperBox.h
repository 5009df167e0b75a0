#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// The box of papers: every swipe throws one paper out to its place; the box is done once the
// last is out.
class PaperBox : public ItemDefSwipe_2 {
public:
    static constexpr float JUMP_DUR = 1.0f;

    std::vector<plat::Handle<plat::SpriteRenderer>> papers;
    std::vector<plat::Handle<plat::SpriteRenderer>> papersDest; // where each paper lands
    float jumpValue = 1.0f;
    float changeLayerPercentPos = 0.5f;

    int papersOut() const { return paperIndex; }

    bool isPlaced() const override { return false; }
    void actionFinished() override;
    void JumpPaper();
    plat::Routine OnPaperMoveUpdate(plat::Handle<plat::SpriteRenderer> paper,
                                    plat::Handle<plat::SpriteRenderer> dest);

private:
    int paperIndex = 0;
};

} // namespace game
