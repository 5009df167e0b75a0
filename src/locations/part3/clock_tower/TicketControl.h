#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;

// The ticket booth: its door opens and the ticket slides out; a click on the ticket is reported.
class TicketControl : public plat::Component {
public:
    static constexpr float SLIDE_DELAY = 0.6f;
    static constexpr float SLIDE_TIME = 0.4f;

    plat::Handle<plat::SpriteRenderer> _closedDoor, _openedDoor;
    plat::Handle<ItemDefClick> _ticket;
    glm::vec3 _ticketTargetPosition{0.0f}; // local
    plat::AudioClipRef _doorSound, _ticketSound;
    plat::Action<> OnTicketClicked;

    void onStarted() override;
    void PlayOpenAnimation();
};

} // namespace game
