#pragma once
// What Sound needs of a sound device: clips by name, one-shots that overlap, one looping music track.
// The platform supplies the real one; with no device there is none, and Sound keeps its books alone.

#include <string>

namespace quorvane {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Reads a clip once under its name; false, with the reason logged, when it cannot.
    virtual bool Load(const std::string& name, const std::string& path) = 0;
    virtual void PlayEffect(const std::string& name, float volume) = 0;
    virtual void StopEffects() = 0;
    virtual void PlayMusic(const std::string& name) = 0;  // from the start, looping
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace quorvane
