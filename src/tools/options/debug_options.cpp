/*
 * Keeps a list of named debug options, each a button, a number or a text backed by callbacks, and
 * lets a caller press, write or read them by name. The Add methods fill the list, and the access
 * methods all go through Find, reporting a missing name by false, 0 or an empty string. Register
 * hands the container to the debug service, and the destructor withdraws it.
 */
#include "tools/options/debug_options.h"

#include "tools/debug/debug_service.h"

#include <algorithm>

namespace quorvane {

// Runs before the members are destroyed, so _options still exists while the service drops this
// container.
DebugOptionsContainer::~DebugOptionsContainer() {
    if (_debugService != nullptr)
        _debugService->Forget(*this);
}

// Names are compared exactly and the category is ignored. With duplicate names the first one added
// wins and later ones cannot be reached by name.
const DebugOption* DebugOptionsContainer::Find(const std::string& name) const {
    const auto it =
        std::find_if(_options.begin(), _options.end(), [&](const DebugOption& o) { return o.name == name; });
    return it != _options.end() ? &*it : nullptr;
}

bool DebugOptionsContainer::Press(const std::string& name) const {
    const DebugOption* option = Find(name);
    if (option == nullptr || option->kind != DebugOptionKind::Button)
        return false;
    option->action();
    return true;
}

// A number without a setter is read-only and yields false. A value outside the limits still yields
// true, because it is clamped rather than refused.
bool DebugOptionsContainer::Write(const std::string& name, long long value) const {
    const DebugOption* option = Find(name);
    if (option == nullptr || option->kind != DebugOptionKind::Number || !option->set)
        return false;
    // Clamping happens in long long before narrowing. With limits 0 and 100, 4294967301 becomes
    // 100, whereas narrowing first would turn it into 5 with a 32-bit int.
    option->set(static_cast<int>(std::clamp<long long>(value, option->min, option->max)));
    return true;
}

// A result of 0 can be a real value, an unknown name or an option without a getter.
int DebugOptionsContainer::Read(const std::string& name) const {
    const DebugOption* option = Find(name);
    return option != nullptr && option->get ? option->get() : 0;
}

std::string DebugOptionsContainer::ReadText(const std::string& name) const {
    const DebugOption* option = Find(name);
    if (option == nullptr)
        return {};
    // A text callback takes precedence over the numeric getter, which serves as a decimal
    // fallback.
    if (option->text)
        return option->text();
    return option->get ? std::to_string(option->get()) : std::string();
}

void DebugOptionsContainer::Register() {
    _debugService->SetContainer(this);
}

// Stores the option as given, without the limit ordering that AddNumber performs.
DebugOption& DebugOptionsContainer::Add(DebugOption option) {
    return _options.emplace_back(std::move(option));
}

DebugOption& DebugOptionsContainer::AddOfKind(DebugOptionKind kind, std::string category, std::string name,
                                              std::string label, int sortOrder) {
    DebugOption& option = _options.emplace_back();
    option.kind = kind;
    option.category = std::move(category);
    option.name = std::move(name);
    option.label = std::move(label);
    option.sortOrder = sortOrder;
    return option;
}

DebugOption& DebugOptionsContainer::AddButton(std::string category, std::string name,
                                              std::function<void()> action, std::string label,
                                              int sortOrder) {
    DebugOption& option =
        AddOfKind(DebugOptionKind::Button, std::move(category), std::move(name), std::move(label), sortOrder);
    option.action = std::move(action);
    return option;
}

DebugOption& DebugOptionsContainer::AddNumber(std::string category, std::string name,
                                              std::function<int()> get, std::function<void(int)> set, int min,
                                              int max, std::string label, int sortOrder) {
    DebugOption& option =
        AddOfKind(DebugOptionKind::Number, std::move(category), std::move(name), std::move(label), sortOrder);
    option.get = std::move(get);
    option.set = std::move(set);
    // Limits given in reverse are swapped, so 10 and 0 are stored as 0 and 10. Write depends on
    // this, since std::clamp requires the lower bound not to exceed the upper.
    option.min = std::min(min, max);
    option.max = std::max(min, max);
    return option;
}

DebugOption& DebugOptionsContainer::AddText(std::string category, std::string name,
                                            std::function<std::string()> text, std::string label,
                                            int sortOrder) {
    DebugOption& option =
        AddOfKind(DebugOptionKind::Text, std::move(category), std::move(name), std::move(label), sortOrder);
    option.text = std::move(text);
    return option;
}

void DebugOptionsContainer::HidePanel() {
    _debugService->HidePanel();
}

}  // namespace quorvane
