#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/part1/old_man_yard/MoleGameRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefClick;
class ItemMole_2;

// The mole lawn: one mole up at a time at another hole than the last; the third hit knocks the
// mole out with the prize it carries, and a click on it collects the prize.
class ItemMoleControl : public ItemInter {
public:
    static constexpr float HIT_COUNT = static_cast<float>(MoleGameRules::HIT_COUNT);

    plat::Handle<ItemDefClick> moleCollectable;
    glm::vec2 collectableLocalPos{0.0f};
    std::vector<plat::Handle<ItemMole_2>> moles;
    float hitCounter = 0.0f;
    plat::Handle<ItemMole_2> curMole;

    void Initialize(Location* loc) override;
    void startAnotherMole(int moleInd);
    void moleHasHidden();
    bool moleHit();
    void moleCollectHit();

private:
    plat::Handle<plat::AudioSource> audioSource_;
    MoleGameRules rules_{0};
};

} // namespace game
