#pragma once
// The battlefield around the board, drawn on the ground plane: the enemies' camp of trodden earth with its
// tents at the top, trees, rocks, bushes and flowers down both sides (a second row stands farther out for
// wide screens and the fight's wider view), and the castle's wall with the flagstones of its yard at the
// bottom, behind the hand. Everything is scenery: nothing here collides, is targeted or moves.

namespace quorvane {

class Node;

// Whether the enemies' camp is drawn: a field where the other side has a board of its own leaves out the
// camp's trodden earth, its tents and the woods just behind it, which would stand on that board.
enum class SceneryCamp { Shown, Omitted };

// Every piece under a new child "Scenery" of the parent, which it returns; the wall runs along the castle
// that stands at castleZ.
Node& BuildBattleScenery(Node& parent, float castleZ, SceneryCamp camp = SceneryCamp::Shown);

}  // namespace quorvane
