// What a component may take from the XML it stands in: values, other objects, handlers and records.
#pragma once

#include <string_view>
#include <vector>

#include "platform/markup/Node.h"
#include "platform/scene/Action.h"

namespace brakmoor {

class SceneBuilder;

/// Whatever is missing or malformed fails the load with the file, the line and the name.
class Bindings {
public:
    Bindings(SceneBuilder& builder, Component& component, const Node& node)
        : builder_(builder), component_(component), node_(node) {}

    /// The object's element, or the record's.
    const Node& node() const { return node_; }
    /// Where references are looked for: the component's object, or the one a record names.
    Object& object() const { return *base_; }

    /// Reads an attribute if it is there, and says whether it was.
    template <class T>
    bool value(std::string_view name, T& into) {
        return node_.read(name, into);
    }
    template <class T>
    void required(std::string_view name, T& into) {
        into = node_.get<T>(name);
    }

    /// The object (or its component T) at the path in the attribute `name`; without that attribute, the
    /// nearest descendant called `name`. Paths are those of Object::find; "/a" starts at the scene's top.
    template <class T>
    void reference(std::string_view name, Handle<T>& into) {
        into = &partOf<T>(*locate(name, true), name);
    }
    template <class T>
    void optionalReference(std::string_view name, Handle<T>& into) {
        if (Object* found = locate(name, false)) into = &partOf<T>(*found, name);
    }
    /// The objects at the paths listed in the attribute `name`; without it, the children of the nearest
    /// descendant called `name`.
    template <class T>
    void references(std::string_view name, std::vector<Handle<T>>& into) {
        for (Object* found : locateAll(name)) {
            into.emplace_back(&partOf<T>(*found, name));
        }
    }

    /// One T for each lower-case child element <tag>, filled by `T::bind(Bindings&)`. A record with an
    /// `object` attribute looks for its references below that object.
    template <class T>
    void records(std::string_view tag, std::vector<T>& into) {
        const std::vector<const Node*> nodes = node_.childrenNamed(tag);
        into.resize(nodes.size());
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            Bindings record = forRecord(*nodes[index]);
            into[index].bind(record);
        }
    }

    /// Offers a method to widgets. It takes nothing, or what Signal::as can give.
    template <class T, class... Parameters>
    void handler(std::string_view name, void (T::*method)(Parameters...)) {
        addHandler(name,
                   [self = static_cast<T*>(&component_), method]([[maybe_unused]] const Signal& signal) {
                       (self->*method)(signal.as<Parameters>()...);
                   });
    }
    void handler(std::string_view name, std::function<void()> call);

    /// Links `into` to the handler named in the attribute, if there is one: "handler", "handler(argument)"
    /// or "Kind.handler". The nearest component at or above the object that offers it is taken, else the
    /// only one in the scene.
    void action(std::string_view attribute, Action& into);

private:
    template <class T>
    T& partOf(Object& found, std::string_view name) const {
        if constexpr (std::is_same_v<T, Object>) {
            return found;
        } else {
            T* part = found.get<T>();
            if (!part) failLacking(found, name, typeid(T));
            return *part;
        }
    }

    Object* follow(std::string_view path) const;
    Object* locate(std::string_view name, bool needed) const;
    std::vector<Object*> locateAll(std::string_view name) const;
    Bindings forRecord(const Node& record) const;
    void addHandler(std::string_view name, std::function<void(const Signal&)> call);
    [[noreturn]] void failLacking(const Object& found, std::string_view name,
                                  const std::type_info& type) const;

    SceneBuilder& builder_;
    Component& component_;
    const Node& node_;
    Object* base_ = &component_.object();
};

}  // namespace brakmoor
