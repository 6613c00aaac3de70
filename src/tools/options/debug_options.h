#pragma once
// An options object of the debug panel: the buttons, number fields and read-only texts that one place of
// the game (the menu, a stage run, an endless run, an arena match) offers a developer. Each option names its
// category, may carry a display label (else its name is shown) and a sort order within the category. A
// number field reads its value through its getter and writes through its setter, bounded by its range; a
// read-only text has a getter only; a button runs an action.
//
// Options objects register themselves with the DebugService when they are made; one that goes while it is
// registered takes itself off again, so the panel never reaches an object that is gone.

#include "engine/base/event.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class DebugService;

enum class DebugOptionKind { Button, Number, Text };

struct DebugOption {
    DebugOptionKind kind = DebugOptionKind::Button;
    std::string category;
    std::string name;
    std::string label;
    int sortOrder = 0;
    std::function<void()> action;
    std::function<int()> get;
    std::function<void(int)> set;
    std::function<std::string()> text;
    int min = INT_MIN;
    int max = INT_MAX;

    const std::string& DisplayLabel() const { return label.empty() ? name : label; }
};

class DebugOptionsContainer {
  public:
    virtual ~DebugOptionsContainer();
    DebugOptionsContainer(const DebugOptionsContainer&) = delete;
    DebugOptionsContainer& operator=(const DebugOptionsContainer&) = delete;

    const std::vector<DebugOption>& Options() const { return _options; }
    const DebugOption* Find(const std::string& name) const;
    // The named option run as the panel would: a button pressed, a number typed (clamped to the
    // option's range), a text read. False when the object has no such option.
    bool Press(const std::string& name) const;
    bool Write(const std::string& name, long long value) const;
    int Read(const std::string& name) const;
    std::string ReadText(const std::string& name) const;

    // Raised with an option's name, or an empty name when every option may have changed: the panel reads
    // the values again.
    Event<const std::string&> PropertyChanged;

  protected:
    explicit DebugOptionsContainer(DebugService& debugService) : _debugService(&debugService) {}
    // Every options object calls it at the end of its constructor, once its options exist.
    void Register();

    DebugOption& Add(DebugOption option);
    DebugOption& AddButton(std::string category, std::string name, std::function<void()> action,
                           std::string label = {}, int sortOrder = 0);
    DebugOption& AddNumber(std::string category, std::string name, std::function<int()> get,
                           std::function<void(int)> set, int min = INT_MIN, int max = INT_MAX,
                           std::string label = {}, int sortOrder = 0);
    DebugOption& AddText(std::string category, std::string name, std::function<std::string()> text,
                         std::string label = {}, int sortOrder = 0);
    // Closes the panel, as the options that end a fight do.
    void HidePanel();

  private:
    // A new option of `kind` with the fields every kind has.
    DebugOption& AddOfKind(DebugOptionKind kind, std::string category, std::string name, std::string label,
                           int sortOrder);

    DebugService* _debugService;
    std::vector<DebugOption> _options;
};

}  // namespace quorvane
