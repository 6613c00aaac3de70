/*
 * Reads and writes the components of node templates as JSON and copies templates into live scene
 * nodes. Reading takes both the prototype and its Kind from ReadKind, and Fill later hands the
 * prototype to that same Kind's addComponent, so a component entry is of use only when both are
 * set. Instantiate makes the root node and Fill descends through the children, leaving the
 * template itself unchanged, so one template can be cloned many times.
 */
#include "engine/content/node_template.h"

#include "engine/content/component_registry.h"
#include "engine/content/record_binding.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

void Fill(Node& node, const NodeTemplate& from) {
    node.SetLocalPosition(from.position);
    node.SetLocalRotation(from.rotation);
    node.SetLocalScale(from.scale);
    for (const ComponentTemplate& component : from.components) {
        // An entry whose reading failed stays in the list with a null kind and no prototype, so it
        // is skipped here.
        if (component.kind != nullptr && component.prototype) {
            // The dynamic_cast to void yields the address of the whole object, as its Kind created
            // it. The Component part may lie at another offset within it.
            component.kind->addComponent(node, dynamic_cast<const void*>(component.prototype.get()));
        }
    }
    for (const NodeTemplate& child : from.children) {
        Node& added = node.AddChild(child.name);
        added.SetActive(child.active);
        Fill(added, child);
    }
}

}  // namespace

// On an error the value keeps what it held before. The error itself is already in the context when
// ReadKind returns null.
void Binding<ComponentTemplate>::Read(const Json& json, ComponentTemplate& value, ReadContext& context) {
    const Kind* kind = nullptr;
    std::shared_ptr<void> object = binding::ReadKind(json, typeid(Component), context, kind);
    if (!object)
        return;
    if (kind->addComponent == nullptr) {
        auto scope = context.Field("$type");
        context.Error(ContentErrorKind::UnknownKind,
                      fmt::format("{} is not a registered component", kind->name));
        return;
    }
    value.kind = kind;
    // This shares ownership with the object as created but points at its Component part, with As
    // adjusting the address. The whole object is still destroyed as its own class.
    value.prototype = std::shared_ptr<Component>(
        object, static_cast<Component*>(kind->As(typeid(Component), object.get())));
}

void Binding<ComponentTemplate>::Write(Json& json, const ComponentTemplate& value,
                                       const WriteOptions& options) {
    if (value.kind == nullptr || !value.prototype) {
        json = nullptr;
        return;
    }
    json = Json::object();
    json["$type"] = value.kind->name;
    value.kind->write(json, dynamic_cast<const void*>(value.prototype.get()), options);
}

Node& Instantiate(const NodeTemplate& root, Scene& scene, Node* parent) {
    Node& node = scene.CreateNode(root.name, parent);
    node.SetActive(false);
    Fill(node, root);
    node.SetActive(root.active);
    return node;
}

void RegisterNodeTemplates(KindRegistry& kinds, std::string folder) {
    kinds.Register<NodeTemplate>();
    kinds.AddFolder<NodeTemplate>(std::move(folder));
}

// Compares names exactly and returns the first match, or null when there is none.
const Kind* ComponentRegistry::Find(std::string_view name) const {
    for (const Kind* kind : _components)
        if (kind->name == name)
            return kind;
    return nullptr;
}

}  // namespace quorvane

QUORVANE_BIND_RECORD(quorvane::NodeTemplate);
