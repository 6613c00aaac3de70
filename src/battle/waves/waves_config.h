#pragma once
// The wave announcements (content/waves_configs/): an icon and a message each. The fight preparation
// shows the boss alert in place of the round announcement when a wave holds a boss.

#include "engine/content/asset_names.h"

#include <boost/describe/class.hpp>

#include <string>

namespace quorvane {

class AlertData {
  public:
    const SpriteName& Icon() const { return _icon; }
    const std::string& Message() const { return _message; }

  private:
    SpriteName _icon;
    std::string _message;
    BOOST_DESCRIBE_CLASS(AlertData, (), (), (), (_icon, _message))
};

class WavesConfig {
  public:
    const AlertData& BossAlert() const { return _bossAlert; }

  private:
    AlertData _defaultAlert;  // authored beside the boss alert; the game shows the round announcement instead
    AlertData _bossAlert;
    BOOST_DESCRIBE_CLASS(WavesConfig, (), (), (), (_defaultAlert, _bossAlert))
};

}  // namespace quorvane
