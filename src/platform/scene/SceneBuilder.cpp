/*
 * Turns markup nodes into objects and components in two passes. The first goes down the tree
 * through fill, fillChildren and addKind, creating everything and noting components in parts_ and
 * nodes in elements_. The second, bindAll, binds the noted components, which may add to links_
 * through linkLater, then resolves those links and rejects what nobody has read. The top object is
 * held through both passes, and releasing it at the end is what lets components wake.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace brakmoor {
namespace {

// The first letter decides: a capital makes the node an object of its own, anything else a record
// belonging to the element around it. The tag must not be empty, since front() reads it unchecked.
bool isObject(const Node& node) {
    return node.tag.front() >= 'A' && node.tag.front() <= 'Z';
}

/// "x y z", or "x y" as the interface writes it, or one number for all three.
Vec3 readVector(const Node& node, std::string_view name, Vec3 fallback) {
    const auto numbers = node.get(name, std::vector<float>());
    // Two numbers keep the fallback's z, so "2 3" becomes (2, 3, 1) as a scale and (2, 3, 0) as a
    // position.
    if (numbers.size() == 2) return {numbers[0], numbers[1], fallback.z};
    return numbers.empty() ? fallback : node.get<Vec3>(name);
}

/// Three angles, or one: the turn about z.
Vec3 readAngles(const Node& node) {
    const auto numbers = node.get("rotation", std::vector<float>{0.f});
    // A missing rotation reads as the single number 0 and takes this branch too, giving no turn.
    return numbers.size() == 1 ? Vec3(0.f, 0.f, numbers[0]) : node.get<Vec3>("rotation");
}

// Skips object nodes because fill enters those it builds in elements_, from where bindAll checks
// them in turn. Records are followed to any depth.
void rejectUnreadRecords(const Node& node) {
    for (const Node& child : node.children) {
        if (isObject(child)) continue;
        child.rejectUnread();
        rejectUnreadRecords(child);
    }
}

}  // namespace

void SceneBuilder::buildScene(const std::shared_ptr<const Node>& root, Object& parent) {
    // Held before the first child exists, so that no component wakes while its neighbours are
    // unbuilt or its actions unlinked.
    parent.held_ = true;
    parent.refreshActivity();
    SceneBuilder builder(root);
    builder.fillChildren(parent, *root);
    builder.bindAll();
    parent.held_ = false;
    parent.refreshActivity();
}

Object& SceneBuilder::buildObject(const std::shared_ptr<const Node>& node, Object* parent,
                                  const Object* prototype) {
    Object& object = Object::create({}, parent);
    object.held_ = true;
    object.refreshActivity();
    try {
        SceneBuilder builder(node);
        builder.fill(object, *node);
        builder.bindAll();
    } catch (...) {
        // The half-built object already exists in the tree, so it has to be destroyed before the
        // error reaches the caller.
        object.destroy();
        throw;
    }
    // Done after fill, so that these values win over the ones in the XML, and before the release
    // below, so that components wake with the copied transform and switch.
    if (prototype) {
        object.name = prototype->name;
        object.activeSelf_ = prototype->activeSelf_;
        object.setLocalPosition(prototype->localPosition_);
        object.setLocalRotation(prototype->localRotation_);
        object.setLocalScale(prototype->localScale_);
    }
    object.held_ = false;
    object.refreshActivity();
    return object;
}

Object& SceneBuilder::buildCopy(const Object& prototype, Object* parent) {
    if (!prototype.source_) throw std::logic_error(prototype.path() + " has no XML to be built from again");
    return buildObject(prototype.source_, parent, &prototype);
}

void SceneBuilder::fill(Object& object, const Node& node) {
    elements_.push_back(&node);
    // Points at this node but owns the whole document with the others, so buildCopy can build from
    // it even after the scene's markup is cleared.
    object.source_ = std::shared_ptr<const Node>(document_, &node);
    object.name = node.get("name", node.tag);
    node.read("tag", object.tag);
    node.read("layer", object.layer);
    node.read("active", object.activeSelf_);
    object.setLocalPosition(readVector(node, "position", Vec3(0.f)));
    object.setLocalEuler(readAngles(node));
    object.setLocalScale(readVector(node, "scale", Vec3(1.f)));

    std::vector<std::string> added;
    // An element Door with "Lock" gets Door first and then Lock, each preceded by what it needs.
    // The list is shared between these calls, so a kind that is both named and needed is attached
    // once.
    if (node.tag != "Object") addKind(object, node, node.tag, added);
    for (const std::string& kind : node.get("with", std::vector<std::string>())) {
        addKind(object, node, kind, added);
    }
    fillChildren(object, node);
}

void SceneBuilder::fillChildren(Object& object, const Node& node) {
    for (const Node& child : node.children) {
        if (!isObject(child)) continue;
        // The path is looked up among what is built so far, so it can lead to something an earlier
        // sibling brought, but not to a later one.
        const std::string place = child.get("under", std::string());
        Object* parent = object.find(place);
        if (!parent) child.fail(fmt::format("finds no \"{}\" to stand under", place));
        fill(Object::create({}, parent), child);
    }
}

void SceneBuilder::addKind(Object& object, const Node& node, const std::string& name,
                           std::vector<std::string>& added) {
    if (std::ranges::count(added, name) > 0) return;
    // Noted before its needs are followed, so two kinds that need each other end at the check
    // above instead of recursing forever.
    added.push_back(name);
    const ComponentRegistry::Kind* kind = state<ComponentRegistry>().find(name);
    if (!kind) node.fail(fmt::format("names the unknown kind \"{}\"", name));
    for (const std::string& needed : kind->needs) {
        addKind(object, node, needed, added);
    }
    // A kind without a create function is just a name for the kinds it needs.
    if (!kind->create) return;
    Component& component = object.attach(kind->create());
    component.enabled_ = std::ranges::count(node.get("disabled", std::vector<std::string>()), name) == 0;
    component.build(node);
    parts_.push_back({&component, &node});
}

void SceneBuilder::bindAll() {
    for (const Part& part : parts_) {
        Bindings bindings(*this, *part.component, *part.node);
        part.component->bind(bindings);
    }
    for (const Link& pending : links_) {
        link(pending);
    }
    // Has to come last: an attribute counts as unread only once each component has had its chance
    // to read it in build or bind.
    for (const Node* element : elements_) {
        element->rejectUnread();
        rejectUnreadRecords(*element);
    }
}

void SceneBuilder::linkLater(Action& action, Object& sender, const Node& node, std::string_view written) {
    action.sender_ = sender;
    node.read("arg", action.argument_);
    // "Door.open(1.5)" gives the argument "1.5", the handler "open" and the kind "Door". The
    // brackets are cut off before the dot is looked for, or the dot in "open(1.5)" would split the
    // name. An argument in brackets replaces one from "arg".
    if (const std::size_t open = written.find('(');
        open != std::string_view::npos && written.ends_with(')')) {
        action.argument_ = written.substr(open + 1, written.size() - open - 2);
        written = written.substr(0, open);
    }
    const std::size_t dot = written.find('.');
    const bool qualified = dot != std::string_view::npos;
    action.handlerName_ = qualified ? written.substr(dot + 1) : written;
    // Keeps the action's address, so the action must not move before bindAll has linked it.
    links_.push_back({&action, &node, std::string(qualified ? written.substr(0, dot) : "")});
}

void SceneBuilder::link(const Link& link) {
    Action& action = *link.action;
    int offers = 0;
    const auto consider = [&](const Object& object) {
        for (const auto& component : object.components_) {
            const auto handler =
                std::ranges::find(component->handlers_, action.handlerName_, &Component::NamedHandler::name);
            if (handler == component->handlers_.end()) continue;
            if (const Component& owner = *component;
                !link.kind.empty() && typeName(typeid(owner)) != link.kind)
                continue;
            // The first match becomes the target; later ones are merely counted, to tell an
            // ambiguous name below.
            if (offers++ > 0) continue;
            action.target_ = *component;
            action.call_ = handler->call;
        }
    };

    // The nearest object at or above the sender that offers the handler wins, so the same name
    // elsewhere in the scene does no harm.
    for (const Object* above = action.sender_.get(); above; above = above->parent()) {
        consider(*above);
        if (offers > 0) return;
    }
    // What outlives scenes wins over the copy of it that this scene brings and is about to drop.
    keptRoot().forEach(consider);
    if (offers == 0) sceneRoot().forEach(consider);
    if (offers == 0) link.node->fail(fmt::format("finds no handler \"{}\"", action.handlerName_));
    if (offers > 1)
        link.node->fail(fmt::format("must say whose handler \"{}\" it means", action.handlerName_));
}

}  // namespace brakmoor
