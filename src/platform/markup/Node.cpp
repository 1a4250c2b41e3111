/*
 * Looks up attributes and children of an expanded element and words its failures. The typed
 * readers go through find, which marks what was asked for, so rejectUnread is of use only after
 * all the reading is done.
 */
#include "platform/markup/Node.h"

#include <fmt/core.h>

#include "platform/base/Assets.h"

namespace brakmoor {

const std::string* Node::find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) {
            attribute.wasRead = true;
            return &attribute.value;
        }
    }
    return nullptr;
}

// The pointers lead into this node's children and last until that vector changes or goes.
std::vector<const Node*> Node::childrenNamed(std::string_view childTag) const {
    std::vector<const Node*> found;
    for (const Node& child : children) {
        if (child.tag == childTag) found.push_back(&child);
    }
    return found;
}

// Looks at this element alone; its children need calls of their own.
void Node::rejectUnread() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.wasRead) fail(fmt::format("has no use for the attribute \"{}\"", attribute.name));
    }
}

void Node::fail(std::string_view problem) const {
    throw LoadError(fmt::format("{}:{}: <{}> {}", file ? *file : "?", line, tag, problem));
}

void Node::failMissing(std::string_view name) const {
    fail(fmt::format("needs the attribute \"{}\"", name));
}

void Node::failValue(std::string_view name, std::string_view written) const {
    fail(fmt::format("cannot use {}=\"{}\"", name, written));
}

std::uint64_t Node::fingerprint() const {
    std::uint64_t hash = hashText(text, hashText(tag));
    for (const Attribute& attribute : attributes) {
        // The separators keep a="bc" apart from ab="c". File and line are left out, so moving an
        // element does not change its hash.
        hash = hashText(attribute.value, hashText("=", hashText(attribute.name, hashText(" ", hash))));
    }
    for (const Node& child : children) {
        hash = hashText(std::to_string(child.fingerprint()), hash);
    }
    return hash;
}

}  // namespace brakmoor
