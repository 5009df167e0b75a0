#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

#include <glm/glm.hpp>

namespace plat {
class SpriteRenderer;
}

namespace game {

// A bottle of coloured water dropped over the flask: it stops there to pour and goes back empty.
class MixingBottle : public ItemDefDrag_2 {
public:
    int id = 0;
    plat::Handle<plat::GameObject> tube; // the spout
    plat::Handle<plat::SpriteRenderer> water;
    plat::Handle<plat::SpriteRenderer> tubeStream;
    plat::Handle<plat::SpriteRenderer> waterStream;
    glm::vec2 pourPos{0.0f}; // local, over the flask
    plat::Action<MixingBottle*> OnBottlePlacedToPour;

    plat::Color color() const;
    glm::vec2 waterOriginScale() const { return waterOriginScale_; }

    bool isPlaced() const override { return false; }
    void Initialize(Location* loc) override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;

    void pourWater(float duration);
    void reset();

private:
    void showStream(bool show);

    glm::vec2 waterOriginScale_{1.0f};
};

} // namespace game
