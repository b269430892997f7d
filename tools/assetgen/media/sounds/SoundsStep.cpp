// Generation step: the nine effects. Clicks sit lower than rewards and blasts so a burst of
// button presses never shouts over the music.
#include <string_view>

#include "core/StepRegistry.h"
#include "media/sounds/EffectRecipes.h"
#include "media/sounds/WavWriter.h"

namespace assetgen::media {
namespace {

struct EffectEntry {
  std::string_view fileName;
  MonoBuffer (*make)();
  float peak;  // loudest sample, below full scale
};

constexpr EffectEntry kEffects[] = {
    {"button.wav", &woodenClick, 0.6f},
    {"button2.wav", &lightClick, 0.55f},
    {"boom.wav", &explosion, 0.89f},
    {"add_money.wav", &risingCoinChime, 0.7f},
    {"da_xiao.wav", &cheerfulLaugh, 0.8f},
    {"drop_hook.wav", &winchCreak, 0.75f},
    {"nao_huo.wav", &grumpyGrunt, 0.8f},
    {"bijio.wav", &sparklingFanfare, 0.8f},
    {"store_buy_prop.wav", &cashRegister, 0.75f},
};

bool run(const std::filesystem::path& outDir) {
  for (const EffectEntry& effect : kEffects) {
    MonoBuffer samples = effect.make();
    normalise(samples, effect.peak);
    fadeEdges(samples, secondsToSamples(0.003));
    if (!writeWav(outDir / effect.fileName, samples)) return false;
  }
  return true;
}

const bool registered = registerStep({"33-sounds", &run});

}  // namespace
}  // namespace assetgen::media
