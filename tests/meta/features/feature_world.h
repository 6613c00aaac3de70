#pragma once
// A catalogue of features written for a test into a folder of its own, and the unlock system over one of
// its configs, with no debug switches on and no menu tutorials behind it.

#include "defs/debug/debugger_config.h"
#include "defs/debug/debugger_system.h"
#include "defs/features/feature_unlock_config.h"
#include "defs/features/features_kinds.h"
#include "engine/content/content_database.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "meta/features/feature_unlock_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvane {

class NoPendingTutorials final : public PendingTutorials {
  public:
    void AddPendingTutorial(const std::string&) override {}
};

struct FeatureWorld {
    FeatureWorld() : database(kinds) { RegisterFeaturesKinds(kinds); }

    // Loads what the folder holds and starts the features of the named config.
    void StartFeatures(const char* config) {
        database.Load(folder.Path());
        for (const ContentError& error : database.Errors())
            ADD_FAILURE() << error.ToString();
        features = std::make_unique<FeatureUnlockSystem>(*database.Find<FeatureUnlockConfig>(config),
                                                         debugger, tutorials);
        features->Initialize();
    }

    TempFolder folder;
    KindRegistry kinds;
    ContentDatabase database;
    DebuggerConfig debuggerConfig;
    DebuggerSystem debugger{debuggerConfig, false};
    NoPendingTutorials tutorials;
    std::unique_ptr<FeatureUnlockSystem> features;
};

}  // namespace quorvane
