#pragma once
// The battlefield around the board, drawn on the ground plane. Every field has the enemies' camp of
// trodden earth at the top and the castle's wall with the flagstones of its yard at the bottom, behind the
// hand; a theme's layout (a template of content/templates/layouts/) dresses the rest: its ground, its
// trees, stones and graves down both sides (a second row stands farther out for wide screens and the
// fight's wider view), and what stands on and behind the camp, under a child named "Camp". Everything is
// scenery: nothing here collides, is targeted or moves.

namespace quorvane {

class Node;
struct NodeTemplate;

// Whether the enemies' camp is drawn: a field where the other side has a board of its own leaves out the
// camp's trodden earth and the theme's "Camp", which would stand on that board.
enum class SceneryCamp { Shown, Omitted };

// The meadow's layout: the look of every field that is not a stage's own.
inline constexpr const char* kMeadowLayout = "template.layout_meadow";

// Every piece under a new child "Scenery" of the parent, which it returns; the wall runs along the castle
// that stands at castleZ. A theme, when given, is placed under it too; a battle leaves the theme to the
// stage's own layout.
Node& BuildBattleScenery(Node& parent, float castleZ, const NodeTemplate* theme,
                         SceneryCamp camp = SceneryCamp::Shown);

}  // namespace quorvane
