#pragma once
// Definitions written into a fresh content folder and loaded with the battle definitions' kinds, for the
// tests that need a few hand-made records next to the game's content.

#include "defs/units/units_kinds.h"
#include "engine/content/content_folder.h"
#include "engine/gfx/rig_record.h"

namespace quorvane::test {

using DefinitionFiles = ContentFiles;

class Definitions : public ContentFolder {
  public:
    explicit Definitions(const DefinitionFiles& files) {
        RegisterRigKinds(kinds);
        RegisterUnitsKinds(kinds);
        Load(files);
    }
};

}  // namespace quorvane::test
