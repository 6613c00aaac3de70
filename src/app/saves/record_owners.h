#pragma once
// The systems that one always-written progress record feeds, each bound to its part of the record by the
// feature that owns the system.
//
// A load hands the parts out in the order of the part enumeration, whatever order they were bound in, so
// that a system which reads another's state at load finds it set. A part that no system owns keeps what
// the file held and is written back unchanged, so a build without that feature loses none of its progress.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace quorvane {

template <class Record, class Part>
class RecordOwners {
  public:
    // The load may take the record's collections over; the save sets every member of its part.

    void Bind(Part part, std::function<void(Record&)> load, std::function<void(Record&)> save) {
        if (IsBound(part))
            throw std::logic_error("a record part has one owner");
        const auto after = std::find_if(_owners.begin(), _owners.end(),
                                        [&](const Owner& owner) { return part < owner.part; });
        _owners.insert(after, Owner{part, std::move(load), std::move(save)});
    }
    bool IsBound(Part part) const {
        return std::any_of(_owners.begin(), _owners.end(),
                           [&](const Owner& owner) { return owner.part == part; });
    }
    void LoadInto(Record& record) const {
        for (const Owner& owner : _owners)
            owner.load(record);
    }
    void SaveFrom(Record& record) const {
        for (const Owner& owner : _owners)
            owner.save(record);
    }

  private:
    struct Owner {
        Part part;
        std::function<void(Record&)> load;
        std::function<void(Record&)> save;
    };
    std::vector<Owner> _owners;  // in part order
};

}  // namespace quorvane
