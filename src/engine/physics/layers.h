#pragma once
// Physics layers: up to 32 named layers and the matrix of which pairs make trigger contact.
//
// Queries select layers by mask and ignore the matrix; the matrix decides only trigger contacts, so that
// an ability object on one side's layer meets the other side's units and not its own. Every pair makes
// contact until told otherwise. Layer numbers are fixed by the order of Add, so one table built at start
// names the same layers in every scene.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

using LayerMask = std::uint32_t;

constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

class PhysicsLayers {
  public:
    static constexpr int kMaxLayers = 32;

    PhysicsLayers();

    // Adds a layer (or finds one already added) and returns its number.
    int Add(std::string_view name);
    // The layer's number, or -1 when there is none of that name.
    int Find(std::string_view name) const;
    const std::string& Name(int layer) const { return _names[layer]; }
    int Count() const { return static_cast<int>(_names.size()); }

    // The mask of the named layers; an unknown name adds nothing to it.
    LayerMask Mask(std::string_view name) const;
    LayerMask Mask(std::initializer_list<std::string_view> names) const;

    void SetContact(int a, int b, bool makesContact);
    void SetContact(std::string_view a, std::string_view b, bool makesContact);
    bool MakesContact(int a, int b) const { return (_contacts[a] & LayerBit(b)) != 0; }
    LayerMask ContactMask(int layer) const { return _contacts[layer]; }

  private:
    std::vector<std::string> _names;
    std::array<LayerMask, kMaxLayers> _contacts;
};

}  // namespace quorvane
