#pragma once
// Sounds as content names them: one clip with its volume, or a bundle of clips of which each play picks
// one. SoundsConfig (content/sounds/) names the sounds that the whole game shares.

#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class KindRegistry;

struct SoundData {
    SoundName audioClip;
    float volume = 1;
};
BOOST_DESCRIBE_STRUCT(SoundData, (), (audioClip, volume))

struct SoundBundleData {
    std::vector<SoundName> clips;
    float volume = 1;

    // One clip, each equally likely, from the engine's generator; none when the bundle has none.
    std::optional<SoundName> GetRandomClip() const;
};
BOOST_DESCRIBE_STRUCT(SoundBundleData, (), (clips, volume))

struct SoundsConfig {
    std::string guid;
    SoundData floatingReward;
    SoundData click;
    SoundData menuMusic;
    SoundData gameMusic;
    SoundData bossFightMusic;
};
BOOST_DESCRIBE_STRUCT(SoundsConfig, (), (guid, floatingReward, click, menuMusic, gameMusic, bossFightMusic))

// The content folder "sounds" holds the SoundsConfig.
void RegisterSoundKinds(KindRegistry& kinds);

}  // namespace quorvane
