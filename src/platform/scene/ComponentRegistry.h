// The kinds of component that XML may name.
//
// An element that begins with a capital is an object: <Object> has no component, <Kind> has that one, and
// with="KindA KindB" adds more; all of them read the same attributes. Every object also takes name, tag,
// layer (inherited when absent), active, position, rotation, scale, disabled="Kind" and under="path" (the
// descendant of its parent element to stand under, such as a part of a model).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class ComponentRegistry {
public:
    struct Kind {
        /// Null for a kind that is only a name for its `needs`.
        std::unique_ptr<Component> (*create)() = nullptr;
        /// Kinds that are put on the object first.
        std::vector<std::string> needs;
    };

    template <class T>
    void add(const std::string& name, std::vector<std::string> needs = {}) {
        kinds_[name] = {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                        std::move(needs)};
    }
    void alias(const std::string& name, std::vector<std::string> kinds) {
        kinds_[name] = {nullptr, std::move(kinds)};
    }

    const Kind* find(const std::string& name) const {
        const auto found = kinds_.find(name);
        return found == kinds_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Kind> kinds_;
};

}  // namespace brakmoor
