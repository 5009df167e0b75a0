#pragma once

namespace plat {
class Engine;
}

namespace test {

// Answers the connectivity probe, so the booted game sets its ads up as it does on a connected
// machine. With closeShownAds a shown ad closes itself a frame later (with its reward, unless
// scripted otherwise), for tests about what an ad gives rather than about its panel.
void adsOnline(plat::Engine& e, bool closeShownAds);

} // namespace test
