#pragma once
// The ground a stage is fought on, drawn under the board and its units: the dirt field the waves cross,
// with their tents at its far end, the trees and rocks along the meadow's sides, the wall the castle
// stands in and the paving the hand is held over.

namespace quorvane {

class Node;
class Scene;

Node& BuildBattlefieldBackdrop(Scene& scene);

}  // namespace quorvane
