#include "FuzzInput.h"
#include "platform/time/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = plat::DateTime::parseIso8601(fuzz::text(data, size));
    if (parsed) {
        // What the parser takes, it can write and read back as the same moment.
        const auto again = plat::DateTime::parseIso8601(parsed->toIso8601());
        fuzz::check(again && again->ticksMicroseconds() == parsed->ticksMicroseconds() &&
                    again->kind() == parsed->kind());
    }
    return 0;
}
