/*
 * Shows a number right-aligned with leading zeros: on three displays 42 reads 042, and 1234 loses
 * its top digit and reads 234.
 */
#include "locations/part2/power_plant/Meter.h"

#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

void Meter::setNumber(int n) {
    for (const auto& t : nums) {
        if (t) {
            t->setText("0");
        }
    }
    for (auto it = nums.rbegin(); it != nums.rend() && n > 0; ++it, n /= 10) {
        // A missing display still uses up its digit, so the others keep their places.
        if (*it) {
            (*it)->setText(std::to_string(n % 10));
        }
    }
}

} // namespace game
