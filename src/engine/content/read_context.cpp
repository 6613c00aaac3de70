/*
 * Tracks where a reading pass stands and collects what it finds. Field, Index and Key each push
 * one path segment, and the Scope they return pops the last one, so scopes must end in the reverse
 * order of their making. Error, AddReference and AddAsset turn the path into text at once, because
 * the segments are gone by the time the entries are looked at.
 */
#include "engine/content/read_context.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvane {

ReadContext::ReadContext(std::string file, const KindRegistry* kinds)
    : _file(std::move(file)), _kinds(kinds) {}

ReadContext::Scope ReadContext::Field(std::string_view name) {
    // The segment keeps only a view of the name, so the caller's text must outlive the returned
    // scope.
    _path.push_back({Segment::Type::Field, name, 0});
    return Scope(*this);
}

ReadContext::Scope ReadContext::Index(std::size_t index) {
    _path.push_back({Segment::Type::Index, {}, index});
    return Scope(*this);
}

ReadContext::Scope ReadContext::Key(std::string_view key) {
    _path.push_back({Segment::Type::Key, key, 0});
    return Scope(*this);
}

// Only fields take a dot, and not at the start: field "children", index 0, field "name" gives
// children[0].name, and a key "a" after a field "map" gives map["a"].
std::string ReadContext::Path() const {
    std::string path;
    for (const Segment& segment : _path) {
        switch (segment.type) {
            case Segment::Type::Field:
                if (!path.empty())
                    path += '.';
                path += segment.name;
                break;
            case Segment::Type::Index:
                path += fmt::format("[{}]", segment.index);
                break;
            case Segment::Type::Key:
                path += fmt::format("[\"{}\"]", segment.name);
                break;
        }
    }
    return path;
}

void ReadContext::Error(ContentErrorKind kind, std::string message) {
    _errors.push_back({kind, _file, Path(), std::move(message)});
}

void ReadContext::AddReference(RefBase& ref, std::type_index type) {
    _references.push_back({&ref, type, _file, Path()});
}

void ReadContext::AddAsset(AssetKind kind, std::string name) {
    _assets.push_back({kind, std::move(name), _file, Path()});
}

void ReadContext::UseKind(const std::string& name) {
    // Each name is kept once, in the order of first use.
    if (std::find(_usedKinds.begin(), _usedKinds.end(), name) == _usedKinds.end())
        _usedKinds.push_back(name);
}

}  // namespace quorvane
