#pragma once
// Components that play a sound of their node: PlaySound when told to (a button's click, say), and
// PlaySoundOnEnable each time its node becomes active. Without a sound they do nothing.

#include "core/sound/sound_data.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace quorvane {

class PlaySound : public Component {
  public:
    void SetSoundData(std::optional<SoundData> sound) { _soundData = std::move(sound); }
    void Play();

  protected:
    std::optional<SoundData> _soundData;
    BOOST_DESCRIBE_CLASS(PlaySound, (Component), (), (_soundData), ())
};

class PlaySoundOnEnable : public PlaySound {
  public:
    void OnEnabled() override { Play(); }

  private:
    BOOST_DESCRIBE_CLASS(PlaySoundOnEnable, (PlaySound), (), (), ())
};

}  // namespace quorvane
