/*
 * Loads JSON files into entries and answers lookups by guid, class or address. Load walks the
 * registry's folders, LoadFile turns each file into one entry, and Resolve then points the
 * collected references at the loaded objects. Objects are held as untyped pointers to their most
 * derived class, so each lookup goes through the entry's Kind::As to get the address of the class
 * asked for.
 */
#include "engine/content/content_database.h"

#include "engine/content/record_binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

// Lists a folder and its subfolders. The error code forms are used because the plain ones throw; a
// folder that cannot be opened gives an empty list.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Whatever bears the name of a content file is one, so that a folder or a pipe in a file's place is
        // reported rather than skipped.
        if (it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // Directory order is the file system's; the name decides.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The registry is kept by reference and entries point to its kinds, so it must outlive the
// database. Folders are read from it at each Load, so add them before.
ContentDatabase::ContentDatabase(const KindRegistry& kinds) : _kinds(kinds), _context({}, &kinds) {}

// The counts taken here separate this call from earlier ones: the result speaks only of errors
// added since.
bool ContentDatabase::Load(const std::filesystem::path& folder) {
    const std::size_t errorsBefore = _context.Errors().size();
    const std::size_t referencesBefore = _context.References().size();
    for (const ContentFolder& kindFolder : _kinds.Folders()) {
        for (const std::filesystem::path& path : JsonFiles(folder / kindFolder.name)) {
            LoadFile(path, path.lexically_relative(folder).generic_string(), kindFolder);
        }
    }
    // Every file is in before any reference is looked up, so files may refer to each other in any order.
    std::vector<PendingReference>& references = _context.References();
    std::vector<PendingReference> pending(references.begin() + static_cast<std::ptrdiff_t>(referencesBefore),
                                          references.end());
    references.erase(references.begin() + static_cast<std::ptrdiff_t>(referencesBefore), references.end());
    // A context of its own, because Resolve handles and clears every reference in the context it
    // is given. Its errors are then appended to the database's list.
    ReadContext resolving({}, &_kinds);
    resolving.References() = std::move(pending);
    Resolve(resolving);
    for (ContentError& error : resolving.Errors())
        _context.Errors().push_back(std::move(error));
    return _context.Errors().size() == errorsBefore;
}

void ContentDatabase::LoadFile(const std::filesystem::path& path, const std::string& file,
                               const ContentFolder& folder) {
    // Set first, so that the errors below name this file.
    _context.SetFile(file);
    // Only a regular file of a sane size is opened: a pipe would block the start and a device would read
    // until memory runs out.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        _context.Error(ContentErrorKind::Unreadable, "not a regular file");
        return;
    }
    // The limit is 16777216 bytes, and a file of exactly that size is accepted. If the size cannot
    // be read, file_size returns the largest uintmax_t, so the file is refused here too.
    if (std::filesystem::file_size(path, error) > kFileSizeLimit) {
        _context.Error(ContentErrorKind::Unreadable, fmt::format("larger than {} bytes", kFileSizeLimit));
        return;
    }
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    // This catches a file that did not open. An empty file sets the fail bit on text, not on
    // stream, and goes on to the parser as an empty string.
    if (!stream) {
        _context.Error(ContentErrorKind::Unreadable, "cannot read the file");
        return;
    }
    Json json;
    if (!binding::Parse(text.str(), json, _context))
        return;
    if (!binding::IsObject(json, _context))
        return;

    auto guid = json.find("guid");
    // Checked before the object is built; an empty guid counts as a missing one.
    if (guid == json.end() || !guid->is_string() || guid->get_ref<const std::string&>().empty()) {
        _context.Error(ContentErrorKind::MissingGuid, "expected a top-level \"guid\" string");
        return;
    }
    const Kind* kind = nullptr;
    std::shared_ptr<void> object = binding::ReadKind(json, folder.type, _context, kind);
    if (!object)
        return;

    const std::string& name = guid->get_ref<const std::string&>();
    if (auto first = _byGuid.find(name); first != _byGuid.end()) {
        auto scope = _context.Field("guid");
        _context.Error(ContentErrorKind::RepeatedGuid,
                       fmt::format("repeated guid \"{}\", first in {}", name, _entries[first->second].file));
        return;
    }
    // The index is taken before push_back, so it is the new entry's position. Indexes stay right
    // when the vector grows, where pointers to entries would not.
    _byGuid.emplace(name, _entries.size());
    _entries.push_back({name, file, kind, std::move(object)});
}

// Null means either an unknown guid or a thing of another class; Resolve tells the two apart.
const void* ContentDatabase::Find(std::string_view guid, std::type_index type) const {
    auto it = _byGuid.find(guid);
    if (it == _byGuid.end())
        return nullptr;
    const Entry& entry = _entries[it->second];
    return entry.kind->As(type, entry.object.get());
}

std::vector<const void*> ContentDatabase::All(std::type_index type) const {
    std::vector<const void*> all;
    for (const Entry& entry : _entries)
        if (const void* object = entry.kind->As(type, entry.object.get()))
            all.push_back(object);
    return all;
}

// Compares addresses after the upcast, since a base may lie at another address than the whole
// object. As gives null for entries of other classes, so without the null test a null object would
// match the first of them. The view points into the entry, and a later Load may move it.
std::string_view ContentDatabase::GuidOf(const void* object, std::type_index type) const {
    for (const Entry& entry : _entries)
        if (object != nullptr && entry.kind->As(type, entry.object.get()) == object)
            return entry.guid;
    return {};
}

std::string_view ContentDatabase::FileOf(const void* object, std::type_index type) const {
    for (const Entry& entry : _entries)
        if (object != nullptr && entry.kind->As(type, entry.object.get()) == object)
            return entry.file;
    return {};
}

// Every reference gets a target, null when it fails. The error uses the file and path stored with
// the reference, because reading has moved on by now.
void ContentDatabase::Resolve(ReadContext& context) const {
    for (const PendingReference& reference : context.References()) {
        const std::string& guid = reference.ref->Guid();
        auto it = _byGuid.find(guid);
        const void* target = nullptr;
        std::string problem;
        if (it == _byGuid.end()) {
            // The target is fetched in the condition below, so a guid that exists but is of the
            // wrong class ends in the second message.
            problem = fmt::format("no content has the guid \"{}\"", guid);
        } else if (target = _entries[it->second].kind->As(reference.type, _entries[it->second].object.get());
                   target == nullptr) {
            problem = fmt::format("\"{}\" is a {}, expected a {}", guid, _entries[it->second].kind->name,
                                  ShortTypeName(reference.type));
        }
        reference.ref->SetTarget(target);
        if (!problem.empty()) {
            context.Errors().push_back({ContentErrorKind::Dangling, reference.file, reference.path, problem});
        }
    }
    // Emptied so that a second call does not report the same references again.
    context.References().clear();
}

}  // namespace quorvane
