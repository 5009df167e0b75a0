#pragma once

#include "platform/scene/Component.h"

namespace game {

// The no-connection screen. Stand-in until the dialogs step.
class NoConnectionScreen : public plat::Component {};

} // namespace game
