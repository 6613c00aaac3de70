#pragma once
// The sound device, through SDL_mixer: effects on a pool of channels, music on its own stream.

#include <memory>

namespace quorvane {

class AudioOutput;

// Null, with the reason logged, when there is no device; the game then runs silent.
std::unique_ptr<AudioOutput> OpenMixerOutput();

}  // namespace quorvane
