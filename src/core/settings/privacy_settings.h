#pragma once
// Where the privacy policy lives: the publisher's site, from content, so that a build for another
// publisher changes a setting and no code. The settings popup opens the policy under it.

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;
struct ContentError;

struct PrivacySettings {
    std::string guid;
    std::string site;  // without a trailing slash
};
BOOST_DESCRIBE_STRUCT(PrivacySettings, (), (guid, site))

// The content folder "privacy".
void RegisterSettingsKinds(KindRegistry& kinds);
// The site is an https address without a trailing slash: the game opens it in the player's browser.
std::vector<ContentError> CheckPrivacyRules(const ContentDatabase& content);

}  // namespace quorvane
