#include "FuzzInput.h"
#include "platform/sdk/Settings.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratch() / "settings.json";
    fuzz::writeFile(file, fuzz::text(data, size));
    const auto s = plat::Settings::loadFile(file);
    // Paths the game reads, and a few the fuzzer can reach from any document.
    for (const char* path : {"web.timeoutSeconds", "ads.interstitialUnitId",
                             "remoteConfigDefaults.REWARDED_AD_DELAY", "a", "a.b", "", ".", "a..b"}) {
        (void)s.getString(path, "");
        (void)s.getInt(path, 0);
        fuzz::check(std::isfinite(s.getDouble(path, 0.0)));
        (void)s.value(path);
    }
    return 0;
}
