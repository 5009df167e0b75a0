/*
 * Steps through the flasks one click at a time, with ind holding the index of the next flask to
 * lift.
 */
#include "locations/code_items/school/CI_FlasksControl.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_FlasksControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    ind = 0;
    flasksOriginPos.clear();
    for (auto& f : flasks) {
        // A missing flask still gets an entry, so both vectors keep the same indexes.
        flasksOriginPos.push_back(f ? f->transform().localPosition() : glm::vec3(0.0f));
    }
}

// With three flasks, clicks one to three lift 0, 1 and 2, each lowering the one before. The fourth
// only lowers flask 2 and resets ind, and the fifth lifts flask 0 again.
void CI_FlasksControl::clicked() {
    const int n = static_cast<int>(flasks.size());
    auto putDown = [this](int i) {
        if (plat::GameObject* f = flasks[static_cast<std::size_t>(i)].get()) {
            f->transform().setLocalPosition(flasksOriginPos[static_cast<std::size_t>(i)]);
        }
    };
    if (ind < n) {
        if (ind > 0) {
            putDown(ind - 1);
        }
        if (plat::GameObject* f = flasks[static_cast<std::size_t>(ind)].get()) {
            f->transform().setLocalPosition(flasksOriginPos[static_cast<std::size_t>(ind)] +
                                            glm::vec3(0.0f, upShift, 0.0f));
        }
        ++ind;
    } else if (n > 0) {
        ind = 0;
        putDown(n - 1);
    }
    SoundManager::PlaySound(SoundManager::shared().soundsData().justClicked.clip, 1.0f);
}

} // namespace game
