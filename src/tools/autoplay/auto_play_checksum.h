#pragma once
// A run's fingerprint for auto-play: every hit (what it was meant to do and what it did) and every pick
// (the upgrade and where it came from) folds into one 32-bit hash, in the order they happen, so one seed
// must give one checksum whether or not frames are drawn.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

class Damage;

class AutoPlayChecksum {
  public:
    void AddHit(const Damage& damage);
    void AddPick(std::string_view upgradeGuid, int source);

    std::uint32_t Value() const { return _hash; }
    int Hits() const { return _hits; }
    int Picks() const { return _picks; }
    // Eight lower-case hex digits.
    std::string ToHex() const;

  private:
    void Add(const void* bytes, std::size_t count);
    template <class T>
    void AddValue(const T& value) {
        Add(&value, sizeof(value));
    }

    std::uint32_t _hash = 2166136261u;
    int _hits = 0;
    int _picks = 0;
};

}  // namespace quorvane
