#pragma once

namespace plat {

// The interface events a component takes. The event system sends each event to the nearest
// object, from the one touched up to its canvas, that has a component declaring that event (the
// touched object itself when none does), so a button behind its label still gets the click.
namespace PointerEvents {
enum : unsigned { Press = 1u, Click = 2u, Drag = 4u };
}

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned handledPointerEvents() const = 0;
};

} // namespace plat
