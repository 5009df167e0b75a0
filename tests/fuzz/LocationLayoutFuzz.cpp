/*
 * Reads JSON input as a location layout and checks that the objects and tunables of an accepted
 * one hold usable numbers.
 */
#include "FuzzInput.h"
#include "interaction/layout/LocationLayout.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto j = fuzz::json(data, size);
    if (!j) {
        return 0;
    }
    try {
        const auto layout = game::LocationLayout::fromJson(*j, "fuzz.json");
        // value throws when the document is not a JSON object; the outer catch ends the run
        // quietly then.
        const auto objects = j->value("objects", nlohmann::json::object());
        for (const auto& [name, o] : objects.items()) {
            const auto& read = layout.object(name);
            fuzz::check(std::isfinite(read.pos.x) && std::isfinite(read.size.y) && read.radius >= 0.0f);
            fuzz::check(read.order >= -32768 && read.order <= 32767);
        }
        const auto tunables = j->value("tunables", nlohmann::json::object());
        for (const auto& [name, t] : tunables.items()) {
            // A tunable that throws is skipped here; with the outer catch alone, the first one
            // would end the loop and leave the rest unchecked.
            try {
                fuzz::check(std::isfinite(layout.tunable(name)));
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::exception&) {
        // Refused with a message: what a bad layout gets.
    }
    return 0;
}
