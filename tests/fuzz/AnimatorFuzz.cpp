/*
 * Passes input that parses as JSON to the animator reader, which must neither crash nor throw.
 */
#include "FuzzInput.h"
#include "platform/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto j = fuzz::json(data, size)) {
        (void)plat::AnimatorController::fromJson(*j);
    }
    return 0;
}
