/*
 * Checks a content folder without starting play. CheckContent loads the folder into a local
 * ContentDatabase, copies its errors, then tests each asset name the files mentioned with
 * PictureExists or SoundExists. The caller's rules come last, and only when nothing before them
 * failed. The report holds its own strings, so it outlives the database.
 */
#include "engine/content/check_content.h"

#include "engine/content/content_database.h"
#include "engine/platform/contained_path.h"

#include <fmt/core.h>

#include <fstream>

namespace quorvane {

// The name is cut at the first '?', so "knight?3d9bff=f0484f" looks for art/knight.svg; with no
// '?' the whole name counts. The suffix is appended as text, so a dot inside a name stays part of
// it.
bool PictureExists(const std::filesystem::path& folder, std::string_view name) {
    const std::string_view base = name.substr(0, name.find('?'));
    std::error_code error;
    // The name is tested before a path is built from it. With the error code, a failed lookup
    // counts as absent instead of throwing.
    return IsContainedName(base) &&
           std::filesystem::is_regular_file(folder / "art" / (std::string(base) + ".svg"), error);
}

// Tries the files first, each in sound/ and then in sound/out/, and reads effects.txt only when
// none is there.
bool SoundExists(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path sound = folder / "sound";
    if (!IsContainedName(name))
        return false;
    std::error_code error;
    for (const char* extension : {".ogg", ".wav", ".abc"}) {
        const std::string file = std::string(name) + extension;
        if (std::filesystem::is_regular_file(sound / file, error) ||
            std::filesystem::is_regular_file(sound / "out" / file, error))
            return true;
    }
    std::ifstream effects(sound / "effects.txt");
    std::string line;
    // The first word of a line is the effect's name: "hit 0.2 440" matches "hit" but not "hi". If
    // effects.txt cannot be opened, the loop ends at once and the answer is false.
    while (std::getline(effects, line))
        if (line.substr(0, line.find(' ')) == name)
            return true;
    return false;
}

ContentReport CheckContent(const std::filesystem::path& folder, const KindRegistry& kinds,
                           const std::vector<ContentRule>& rules) {
    ContentReport report;
    // JsonFiles gives an empty list for a folder it cannot open, so without this test a mistyped
    // path would pass as content without errors.
    if (!std::filesystem::is_directory(folder)) {
        report.errors.push_back({ContentErrorKind::Unreadable, folder.string(), {}, "not a folder"});
        return report;
    }
    ContentDatabase database(kinds);
    database.Load(folder);
    report.errors = database.Errors();
    for (const AssetReference& asset : database.Assets()) {
        const std::string_view base = std::string_view(asset.name).substr(0, asset.name.find('?'));
        if (!base.empty() && !IsContainedName(base)) {
            report.errors.push_back({asset.kind == AssetKind::Picture ? ContentErrorKind::MissingPicture
                                                                      : ContentErrorKind::MissingSound,
                                     asset.file, asset.path,
                                     fmt::format("\"{}\" leaves the {} folder", asset.name,
                                                 asset.kind == AssetKind::Picture ? "art" : "sound")});
            // One error per asset: without this the same name would be looked up below as well.
            continue;
        }
        if (asset.kind == AssetKind::Picture && !PictureExists(folder, asset.name)) {
            report.errors.push_back(
                {ContentErrorKind::MissingPicture, asset.file, asset.path,
                 fmt::format("no picture art/{}.svg", asset.name.substr(0, asset.name.find('?')))});
        }
        if (asset.kind == AssetKind::Sound && !SoundExists(folder, asset.name)) {
            report.errors.push_back({ContentErrorKind::MissingSound, asset.file, asset.path,
                                     fmt::format("no sound \"{}\"", asset.name)});
        }
    }
    // A missing picture or sound also holds the rules back. The test is made once, so errors from
    // one rule do not stop the next.
    if (report.errors.empty())
        for (const ContentRule& rule : rules)
            for (ContentError& error : rule(database))
                report.errors.push_back(std::move(error));
    report.unusedKinds = kinds.Unused(database.UsedKinds());
    return report;
}

// The call is qualified because this member's name hides the free function.
std::string ContentReport::ToString() const {
    std::string text = quorvane::ToString(errors);
    if (!unusedKinds.empty()) {
        text += "kinds that no content uses:";
        for (const std::string& kind : unusedKinds)
            text += " " + kind;
        text += '\n';
    }
    return text;
}

}  // namespace quorvane
