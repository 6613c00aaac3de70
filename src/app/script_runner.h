#pragma once
// Plays a script of commands against the game, one line at a time, as it is read: so a script on
// standard input can be typed, or fed by a program that waits for each answer.
//
// Gestures go through the same pointer stream as a finger. A command that fails logs its line and the
// visible nodes and ends the script with status 1; "quit", the end of the script or a quit from outside
// ends it with status 0. Only "nodes" writes to the output.

#include "engine/base/input.h"
#include "engine/platform/uniform_random.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ScriptHost;
struct VisibleNode;

class ScriptRunner {
  public:
    // The seed drives "monkey", apart from every stream of the game.
    ScriptRunner(ScriptHost& host, std::ostream& output, std::uint64_t seed);

    int Run(std::istream& script);
    // One line; false when it failed (and was reported).
    bool Execute(std::string_view line, int number = 0);
    bool Finished() const { return _finished; }

    // The one-line JSON of "nodes".
    static std::string NodesLine(std::string_view scene, const std::vector<VisibleNode>& nodes);

  private:
    struct Failure {
        std::string reason;
    };

    void RunCommand(const std::vector<std::string>& words);
    void Wait(double seconds);
    void Until(const std::string& name, double seconds);
    void Expect(const std::string& name, const std::string& text);
    void Tap(glm::vec2 position);
    void Drag(glm::vec2 from, glm::vec2 to);
    void Monkey(int gestures);
    VisibleNode Tappable(const std::string& name);
    void Send(int finger, PointerPhase phase, glm::vec2 position);

    ScriptHost& _host;
    std::ostream& _output;
    UniformRandom _random;
    std::map<int, glm::vec2> _downFingers;  // finger to its last position
    bool _finished = false;
};

}  // namespace quorvane
