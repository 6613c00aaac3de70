#pragma once
// The content kinds of the stat sheet: the castle's stat configuration and every stat modifier kind.

namespace quorvane {

class KindRegistry;

void RegisterStatsKinds(KindRegistry& kinds);

}  // namespace quorvane
