/*
 * Keeps shader values under the hash of their names, in two vectors where an id and its value
 * share an index. Writes go through `slot`, which finds or appends an entry. Reads go through
 * `find`, and the typed getters fall back to zero or null when the entry is missing or holds
 * another type. Attributes of a node pass through `read` into `parse`.
 */
#include "platform/graphics/Properties.h"

#include "platform/Process.h"
#include "platform/markup/Node.h"

namespace brakmoor {

PropertyId propertyId(std::string_view name) {
    return hashText(name);
}

bool Properties::parse(std::string_view property, std::string_view text) {
    // A "#" text that is no colour is still tried as numbers and then as a texture.
    if (Color color; text.starts_with('#') && parseValue(text, color)) {
        set(property, color);
    } else if (std::vector<float> numbers; parseValue(text, numbers) && !numbers.empty()) {
        // A single 0.5 fills all four places, while 1 and 2 become (1, 2, 1, 1). Numbers after the
        // fourth are dropped.
        numbers.resize(4, numbers.size() == 1 ? numbers[0] : 1.f);
        set(property, Vec4(numbers[0], numbers[1], numbers[2], numbers[3]));
    } else if (TexturePtr picture; parseValue(text, picture)) {
        set(property, picture);
    } else {
        return false;
    }
    return true;
}

void Properties::read(const Node& node) {
    for (const Node::Attribute& attribute : node.attributes) {
        if (attribute.name.starts_with('_') && !parse(attribute.name, node.get(attribute.name))) {
            node.fail(attribute.name + " is neither numbers, a colour nor a texture");
        }
    }
}

void Properties::take(const Properties& other) {
    for (std::size_t index = 0; index < other.ids_.size(); ++index) {
        slot(other.ids_[index]) = other.values_[index];
    }
}

Vec4 Properties::vector(std::string_view property) const {
    // `std::get_if` gives null for a null pointer as well as for another type, so one check covers
    // both.
    const Vec4* value = std::get_if<Vec4>(find(propertyId(property)));
    return value ? *value : Vec4(0.f);
}

Color Properties::color(std::string_view property) const {
    const Vec4 value = vector(property);
    return {value.r, value.g, value.b, value.a};
}

TexturePtr Properties::texture(std::string_view property) const {
    const TexturePtr* value = std::get_if<TexturePtr>(find(propertyId(property)));
    return value ? *value : nullptr;
}

const PropertyValue* Properties::find(PropertyId id) const {
    const auto found = std::ranges::find(ids_, id);
    return found == ids_.end() ? nullptr : &values_[found - ids_.begin()];
}

PropertyValue& Properties::slot(PropertyId id) {
    const auto found = std::ranges::find(ids_, id);
    if (found != ids_.end()) return values_[found - ids_.begin()];
    // Both vectors must grow together, or the indices that `find` relies on drift apart. The
    // reference returned holds until the next new property is added.
    ids_.push_back(id);
    return values_.emplace_back();
}

Properties& shaderGlobals() {
    struct Globals : Properties {};
    return state<Globals>();
}

}  // namespace brakmoor
