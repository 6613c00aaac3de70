/*
 * Rebuilds one pattern settings file from a layout template. The content folder is loaded, the
 * layout is instantiated in a scene of its own, and the component on its root fills a copy of the
 * settings it names, which is then written as JSON. The checks on content and layout all come
 * before the file is opened, because opening it empties it.
 */
#include "app/spawn_patterns_saving.h"

#include "app/content_kinds.h"
#include "battle/spawning/slot_grid_spawn_layout.h"
#include "battle/waves/slot_grid_spawn_patterns_settings.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/content/node_template.h"
#include "engine/content/record_binding.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>

namespace quorvane {

int RunSaveSpawnPatterns(const std::string& folder, const std::string& layoutGuid, std::ostream& report,
                         std::ostream& errors) {
    KindRegistry kinds;
    RegisterContentKinds(kinds);
    ContentDatabase content(kinds);
    content.Load(folder);
    if (!content.Errors().empty()) {
        for (const ContentError& error : content.Errors())
            errors << error.ToString() << '\n';
        errors << "the content has errors; nothing was saved\n";
        return 1;
    }
    const NodeTemplate* layout = content.Find<NodeTemplate>(layoutGuid);
    if (layout == nullptr) {
        errors << "no layout template " << layoutGuid << '\n';
        return 1;
    }
    // The scene serves only to hold the layout's nodes and goes away when the function returns.
    Scene scene("SpawnPatternsLayout");
    Node& root = Instantiate(*layout, scene);
    root.SetActive(true);
    const auto* patterns = root.GetComponent<SlotGridSpawnPatterns>();
    if (patterns == nullptr) {
        errors << layoutGuid << ": its root carries no SlotGridSpawnPatterns\n";
        return 1;
    }
    const auto* saved = content.Find<SlotGridSpawnPatternsSettings>(patterns->Settings());
    if (saved == nullptr) {
        errors << layoutGuid << ": no pattern settings " << patterns->Settings() << '\n';
        return 1;
    }
    // The database gives out const records, so the patterns go into a copy. The original pointer
    // is still needed below, as FileOf looks the file up by it.
    SlotGridSpawnPatternsSettings settings = *saved;
    if (!patterns->SavePatternsToSettings(settings)) {
        for (const std::string& problem : patterns->Problems())
            errors << layoutGuid << ": " << problem << '\n';
        errors << "nothing was saved\n";
        return 1;
    }

    Json json = Json::object();
    json["guid"] = patterns->Settings();
    // The fields are written into an object of their own, enums by name, and then set beside the
    // guid.
    Json fields;
    WriteJson(fields, settings, WriteOptions{EnumStyle::Names, &kinds});
    for (auto& [key, value] : fields.items())
        json[key] = value;
    const std::filesystem::path path = std::filesystem::path(folder) / std::string(content.FileOf(saved));
    // Binary mode keeps line ends as a single newline on Windows too.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << json.dump(2) << '\n';
    if (!file) {
        errors << "cannot write " << path.string() << '\n';
        return 1;
    }
    report << path.string() << '\n';
    return 0;
}

}  // namespace quorvane
