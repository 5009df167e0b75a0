#include "FuzzInput.h"
#include "platform/anim/SkeletonData.h"

// A skeleton document, or a layout whose "skeletons" are read one by one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto j = fuzz::json(data, size);
    if (!j) {
        return 0;
    }
    (void)plat::SkeletonData::fromJson(*j, "fuzz");
    if (j->is_object() && j->contains("skeletons") && (*j)["skeletons"].is_object()) {
        for (const auto& [name, s] : (*j)["skeletons"].items()) {
            (void)plat::SkeletonData::fromJson(s, name);
        }
    }
    return 0;
}
