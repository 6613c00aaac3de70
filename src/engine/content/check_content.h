#pragma once
// The content check behind --check-content: loads a content folder as the game would and reports every
// error of the run, also pictures and sounds that fields name but the folder lacks, then lists the
// registered kinds that no content uses (not an error: a kind may be waiting for its content).

#include "engine/content/content_error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class ContentDatabase;
class KindRegistry;

// A rule over loaded content whose breach would hang or crash the game, such as an empty wave.
using ContentRule = std::function<std::vector<ContentError>(const ContentDatabase&)>;

struct ContentReport {
    std::vector<ContentError> errors;
    std::vector<std::string> unusedKinds;

    bool Ok() const { return errors.empty(); }
    // The errors one a line, then a line naming the unused kinds when there are any.
    std::string ToString() const;
};

// The rules run only over content that loaded without errors.
ContentReport CheckContent(const std::filesystem::path& folder, const KindRegistry& kinds,
                           const std::vector<ContentRule>& rules = {});

// Whether content/art/<name>.svg exists, a colour variant's suffix ("?3d9bff=f0484f") ignored.
bool PictureExists(const std::filesystem::path& folder, std::string_view name);
// Whether content/sound has the sound: rendered (.ogg, .wav), or as a score (.abc) or a line of effects.txt
// that the sound step renders.
bool SoundExists(const std::filesystem::path& folder, std::string_view name);

}  // namespace quorvane
