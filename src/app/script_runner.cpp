/*
 * Turns each script line into words, runs the matching command against the ScriptHost and reports
 * whether it succeeded. Run feeds lines to Execute, which splits them and hands them to
 * RunCommand. Mistakes travel back as exceptions: bad arguments start as std::invalid_argument,
 * RunCommand turns them into Failure, and Execute logs the Failure and ends the script. The
 * commands that press, move or lift a finger share _downFingers, the record of which fingers are
 * down and where. Game time passes only through the host's RunFrame, so a command that needs the
 * game to react runs frames itself.
 */
#include "app/script_runner.h"

#include "app/script_host.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace quorvane {
namespace {

// Seconds that "until" waits when the script gives no limit.
constexpr double kUntilDefault = 30;
// The failure text in Monkey spells this number out, so the two have to change together.
constexpr double kMonkeyPatience = 120;  // seconds with nothing tappable before a monkey gives up
// Moves between press and lift in a drag, one frame each.
constexpr int kDragSteps = 12;

// A hash cuts the line wherever it stands, even inside a word, so no argument can contain one.
// Runs of blanks separate words and are lost, and a blank or comment line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;)
        words.push_back(std::move(word));
    return words;
}

// The rect is x, y, width, height: {100, 50, 40, 20} has its centre at (120, 60).
glm::vec2 Centre(const VisibleNode& node) {
    return {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
}

// Whole pixels print as integers; anything finer keeps two decimals.
nlohmann::json Pixel(float value) {
    // Rounding comes before the test for a whole number, so 3.998 becomes 4.0 and prints as 4,
    // while 10.126 prints as 10.13.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == std::floor(rounded))
        return static_cast<long long>(rounded);
    return rounded;
}

}  // namespace

// Host and output are kept by reference and have to outlive the runner.
ScriptRunner::ScriptRunner(ScriptHost& host, std::ostream& output, std::uint64_t seed)
    : _host(host), _output(output), _random(seed) {}

// The ordered JSON type keeps the keys in the order they are set here, so the output reads the
// same way each time.
std::string ScriptRunner::NodesLine(std::string_view scene, const std::vector<VisibleNode>& nodes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const VisibleNode& node : nodes) {
        nlohmann::ordered_json entry;
        entry["name"] = node.name;
        entry["text"] = node.text;
        entry["rect"] = {Pixel(node.rect.x), Pixel(node.rect.y), Pixel(node.rect.z), Pixel(node.rect.w)};
        entry["tappable"] = node.tappable;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["scene"] = std::string(scene);
    line["nodes"] = std::move(list);
    // Indent -1 keeps everything on one line, which readers of the output rely on. Text that is
    // not valid UTF-8 gets replacement characters; the default handler would throw instead.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int ScriptRunner::Run(std::istream& script) {
    _finished = false;
    int number = 0;
    // _finished is tested before getline, so after "quit" no further line is awaited from an input
    // that may still be open. Blank and comment lines count too, which keeps the logged number
    // equal to the line's place in the script.
    for (std::string line; !_finished && std::getline(script, line);) {
        if (!Execute(line, ++number))
            return 1;
        // A quit that came from the game itself ends the script with status 0, just as the command
        // does.
        if (_host.IsQuitting())
            _finished = true;
    }
    _finished = true;
    return 0;
}

bool ScriptRunner::Execute(std::string_view line, int number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return true;
    try {
        RunCommand(words);
        return true;
    } catch (const Failure& failure) {
        // Only Failure is caught here; any other exception passes through to the caller. The nodes
        // are listed after the failure, so the log shows the screen as the command left it.
        log::Error("[Script] line {}: {}: {}\nVisible: {}", number, line, failure.reason,
                   NodesLine(_host.SceneName(), _host.VisibleNodes()));
        _finished = true;
        return false;
    }
}

namespace {

// The whole word has to be a number: "1.5s" is refused, and so are "inf" and "nan", which
// from_chars would accept. Negative values pass, so callers with a lower limit check it
// themselves.
double Number(const std::vector<std::string>& words, std::size_t index, const char* what) {
    if (index >= words.size())
        throw std::invalid_argument(std::string("missing ") + what);
    const std::string& word = words[index];
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw std::invalid_argument(what + std::string(" is not a number: ") + word);
    return value;
}

// A missing argument means finger 0, the one that tap and drag use.
int Finger(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size())
        return 0;
    const double finger = Number(words, index, "FINGER");
    if (finger < 0 || finger > 9 || finger != std::floor(finger))
        throw std::invalid_argument("FINGER is a whole number from 0 to 9");
    return static_cast<int>(finger);
}

// The command's own name is not counted. The list must not be empty, or the unsigned subtraction
// would wrap; Execute sees to that by skipping blank lines.
void Arguments(const std::vector<std::string>& words, std::size_t least, std::size_t most,
               const char* usage) {
    if (words.size() - 1 < least || words.size() - 1 > most)
        throw std::invalid_argument(std::string("usage: ") + usage);
}

}  // namespace

void ScriptRunner::RunCommand(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    try {
        if (command == "wait") {
            Arguments(words, 1, 1, "wait SECONDS");
            const double seconds = Number(words, 1, "SECONDS");
            if (seconds < 0)
                throw std::invalid_argument("SECONDS cannot be negative");
            Wait(seconds);
        } else if (command == "until") {
            Arguments(words, 1, 2, "until NODE [SECONDS]");
            Until(words[1], words.size() > 2 ? Number(words, 2, "SECONDS") : kUntilDefault);
        } else if (command == "expect") {
            if (words.size() < 3)
                throw std::invalid_argument("usage: expect NODE TEXT");
            // The words are joined again with single blanks, so several blanks in the script match
            // one blank in the node's text.
            std::string text = words[2];
            for (std::size_t i = 3; i < words.size(); ++i)
                text += " " + words[i];
            Expect(words[1], text);
        } else if (command == "tap") {
            Arguments(words, 1, 2, "tap NODE | tap X Y");
            // Three words mean a position, two a node. A position is tapped without asking what
            // lies there, while a node has to be tappable.
            if (words.size() == 3)
                Tap({Number(words, 1, "X"), Number(words, 2, "Y")});
            else
                Tap(Centre(Tappable(words[1])));
        } else if (command == "drag") {
            Arguments(words, 2, 2, "drag NODE NODE");
            const VisibleNode from = Tappable(words[1]);
            // Only the start has to be tappable; the target needs just to be visible. Both centres
            // are taken before the press, so the drag does not follow a target that moves
            // meanwhile.
            const auto to = _host.FindNode(words[2]);
            if (!to)
                throw Failure{"no visible node " + words[2]};
            Drag(Centre(from), Centre(*to));
        } else if (command == "press" || command == "move") {
            Arguments(words, 2, 3, "press|move X Y [FINGER]");
            const glm::vec2 position(Number(words, 1, "X"), Number(words, 2, "Y"));
            const int finger = Finger(words, 3);
            const bool down = _downFingers.contains(finger);
            if (command == "press" && down)
                throw Failure{"finger " + std::to_string(finger) + " is already down"};
            if (command == "move" && !down)
                throw Failure{"finger " + std::to_string(finger) + " is not down"};
            Send(finger, command == "press" ? PointerPhase::Down : PointerPhase::Move, position);
            _host.RunFrame();
        } else if (command == "hover") {
            // The mouse passing over the window between presses.
            Arguments(words, 2, 2, "hover X Y");
            if (_downFingers.contains(0))
                throw Failure{"finger 0 is down"};
            // This goes straight to the host because Send would record finger 0 as down, and the
            // next tap would then be refused.
            _host.Pointer({0, PointerPhase::Move, glm::vec2(Number(words, 1, "X"), Number(words, 2, "Y"))});
            _host.RunFrame();
        } else if (command == "release") {
            Arguments(words, 0, 1, "release [FINGER]");
            const int finger = Finger(words, 1);
            const auto down = _downFingers.find(finger);
            if (down == _downFingers.end())
                throw Failure{"finger " + std::to_string(finger) + " is not down"};
            // The finger lifts where it was last pressed or moved. Send takes the position by
            // value, so erasing the map entry does not disturb it.
            Send(finger, PointerPhase::Up, down->second);
            _host.RunFrame();
        } else if (command == "key") {
            Arguments(words, 1, 1, "key NAME");
            _host.Key({words[1], true});
            // The frame between the two events lets the game see the key held before it is let go.
            _host.RunFrame();
            _host.Key({words[1], false});
            _host.RunFrame();
        } else if (command == "nodes") {
            Arguments(words, 0, 0, "nodes");
            // std::endl flushes, so a program waiting for this answer receives it at once.
            _output << NodesLine(_host.SceneName(), _host.VisibleNodes()) << std::endl;
        } else if (command == "shot") {
            Arguments(words, 1, 1, "shot FILE.png");
            if (!_host.SaveShot(words[1]))
                throw Failure{"the frame could not be saved"};
        } else if (command == "clock") {
            Arguments(words, 1, 1, "clock SECONDS");
            if (!_host.MoveClock(Number(words, 1, "SECONDS")))
                throw Failure{"the clock would leave the years 1 to 9999"};
        } else if (command == "blur" || command == "focus") {
            Arguments(words, 0, 0, "blur | focus");
            _host.SetFocus(command == "focus");
            _host.RunFrame();
        } else if (command == "quit") {
            Arguments(words, 0, 0, "quit");
            _host.Quit();
            _finished = true;
        } else if (command == "kill") {
            Arguments(words, 0, 0, "kill");
            _host.Kill();
            // Matters for a host whose Kill returns: the script ends there as well.
            _finished = true;
        } else if (command == "monkey") {
            Arguments(words, 1, 1, "monkey N");
            const double gestures = Number(words, 1, "N");
            if (gestures < 0 || gestures != std::floor(gestures))
                throw std::invalid_argument("N is a whole number");
            Monkey(static_cast<int>(gestures));
        } else {
            throw Failure{"unknown command " + command};
        }
    } catch (const std::invalid_argument& mistake) {
        // Execute knows only Failure, so argument mistakes are converted here. Failures thrown
        // above are of another type and pass this handler untouched.
        throw Failure{mistake.what()};
    }
}

// Keeps _downFingers in step with what the host is told: an entry exists from Down until Up. The
// checks for a finger being up or down rest on this, so presses and lifts have to go through here.
void ScriptRunner::Send(int finger, PointerPhase phase, glm::vec2 position) {
    if (phase == PointerPhase::Up)
        _downFingers.erase(finger);
    else
        _downFingers[finger] = position;
    _host.Pointer({finger, phase, position});
}

void ScriptRunner::Wait(double seconds) {
    // Whole frames, as many as cover the time; a little slack so that 0.5 s is 30 frames, not 31.
    const double frames = std::ceil(seconds / _host.FrameSeconds() - 1e-6);
    // A part of a frame counts as a whole one: at 60 frames a second, 0.11 s is 6.6 and runs 7.
    // Zero seconds run none. A quit stops the wait without a failure.
    for (double i = 0; i < frames && !_host.IsQuitting(); ++i)
        _host.RunFrame();
}

void ScriptRunner::Until(const std::string& name, double seconds) {
    // The node is looked for before the time is checked, so one that appears in the last frame
    // still counts. With frames of 0.5 s and a limit of 1 s, two frames run and the node is looked
    // for three times. Unlike Wait, a quit here is a failure, since the node never came.
    for (double waited = 0; !_host.FindNode(name); waited += _host.FrameSeconds()) {
        if (waited >= seconds || _host.IsQuitting())
            throw Failure{"no visible node " + name + " after " + fmt::format("{:g}", seconds) + " s"};
        _host.RunFrame();
    }
}

// The text as shown, so that a script checks what the player reads; its words are matched as one line.
void ScriptRunner::Expect(const std::string& name, const std::string& text) {
    const auto node = _host.FindNode(name);
    if (!node)
        throw Failure{"no visible node " + name};
    // Part of the text is enough and case matters: "5" matches a node that reads "15". The check
    // is made once, without waiting.
    if (node->text.find(text) == std::string::npos)
        throw Failure{node->name + " reads \"" + node->text + "\", not \"" + text + "\""};
}

// Returns a copy of the node as it is now; its rect does not follow later frames.
VisibleNode ScriptRunner::Tappable(const std::string& name) {
    const auto node = _host.FindNode(name);
    if (!node)
        throw Failure{"no visible node " + name};
    if (!node->tappable)
        throw Failure{node->name + " is visible but cannot be tapped (covered or disabled)"};
    return *node;
}

// Press and lift fall in separate frames, and the second frame lets the game answer before the
// next command. Only finger 0 has to be free; others may stay down.
void ScriptRunner::Tap(glm::vec2 position) {
    if (_downFingers.contains(0))
        throw Failure{"finger 0 is already down"};
    Send(0, PointerPhase::Down, position);
    _host.RunFrame();
    Send(0, PointerPhase::Up, position);
    _host.RunFrame();
}

void ScriptRunner::Drag(glm::vec2 from, glm::vec2 to) {
    if (_downFingers.contains(0))
        throw Failure{"finger 0 is already down"};
    Send(0, PointerPhase::Down, from);
    _host.RunFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // Each point is reckoned from the start, so rounding does not add up. From (0, 0) to (120,
        // 0) the moves go to 10, 20 and so on up to 120, and the lift follows at the target. The
        // whole drag takes 14 frames.
        Send(0, PointerPhase::Move, from + (to - from) * (static_cast<float>(step) / kDragSteps));
        _host.RunFrame();
    }
    Send(0, PointerPhase::Up, to);
    _host.RunFrame();
}

void ScriptRunner::Monkey(int gestures) {
    double idle = 0;
    // Only taps count as gestures; frames spent waiting for something tappable do not. A quit ends
    // the loop without a failure.
    for (int done = 0; done < gestures && !_host.IsQuitting();) {
        std::vector<VisibleNode> tappable;
        for (VisibleNode& node : _host.VisibleNodes())
            if (node.tappable)
                tappable.push_back(std::move(node));
        if (tappable.empty()) {
            if (idle >= kMonkeyPatience)
                throw Failure{"nothing has been tappable for 120 s"};
            idle += _host.FrameSeconds();
            _host.RunFrame();
            continue;
        }
        // The patience is for one unbroken stretch, so anything tappable starts it afresh.
        idle = 0;
        const VisibleNode& node =
            tappable[static_cast<std::size_t>(_random.Range(0, static_cast<int>(tappable.size())))];
        // Somewhere inside the middle of the node, where a thumb would land.
        const glm::vec2 inside(_random.Range(0.25f, 0.75f), _random.Range(0.25f, 0.75f));
        // A node at x 100 with width 40 is tapped between 110 and 130. Tap fails if the script
        // still holds finger 0 down.
        Tap(glm::vec2(node.rect.x, node.rect.y) + inside * glm::vec2(node.rect.z, node.rect.w));
        ++done;
        Wait(_random.Range(0.1f, 1.5f));
    }
}

}  // namespace quorvane
