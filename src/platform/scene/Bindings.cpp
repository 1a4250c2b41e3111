/*
 * Turns the names and paths in a component's XML into objects, and stores the handlers it offers.
 * Every lookup by path goes through follow, which fails the load instead of returning null.
 * Actions are passed to the builder, which links them later.
 */
#include "platform/scene/Bindings.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneBuilder.h"

namespace brakmoor {

Object* Bindings::follow(std::string_view path) const {
    Object* found = path.starts_with('/') ? findObject(path) : base_->find(path);
    if (!found) node_.fail(fmt::format("finds no object \"{}\"", path));
    return found;
}

// A path that is written must lead somewhere, even for an optional reference; null comes back only
// when the attribute is absent and no descendant has the name.
Object* Bindings::locate(std::string_view name, bool needed) const {
    const std::string path = node_.get(name, std::string());
    if (!path.empty()) return follow(path);
    return needed ? follow(name) : base_->find(name);
}

std::vector<Object*> Bindings::locateAll(std::string_view name) const {
    std::vector<Object*> all;
    if (std::vector<std::string> paths; node_.read(name, paths)) {
        for (const std::string& path : paths) {
            all.push_back(follow(path));
        }
    } else {
        for (Object& child : follow(name)->children()) {
            all.push_back(&child);
        }
    }
    return all;
}

Bindings Bindings::forRecord(const Node& record) const {
    Bindings inner(builder_, component_, record);
    inner.base_ = base_;
    // The outer base comes first, so nested records narrow it step by step. Without `object` the
    // path is empty, which Object::find answers with the base itself.
    inner.base_ = inner.follow(record.get("object", std::string()));
    return inner;
}

void Bindings::handler(std::string_view name, std::function<void()> call) {
    addHandler(name, [call = std::move(call)](const Signal&) { call(); });
}

void Bindings::addHandler(std::string_view name, std::function<void(const Signal&)> call) {
    component_.handlers_.push_back({std::string(name), std::move(call)});
}

void Bindings::action(std::string_view attribute, Action& into) {
    const std::string written = node_.get(attribute, std::string());
    if (!written.empty()) builder_.linkLater(into, component_.object(), node_, written);
}

void Bindings::failLacking(const Object& found, std::string_view name, const std::type_info& type) const {
    node_.fail(fmt::format("needs a {} on {} for \"{}\"", typeName(type), found.path(), name));
}

}  // namespace brakmoor
