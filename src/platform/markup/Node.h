// One element of an XML file after its includes, styles and repeats were expanded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Strings.h"

namespace brakmoor {

/// Every failure is a LoadError that names the file and the line.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
        mutable bool wasRead = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool has(std::string_view name) const { return find(name) != nullptr; }

    /// Leaves `value` as it is and returns false when the attribute is absent.
    template <class T>
    bool read(std::string_view name, T& value) const {
        const std::string* written = find(name);
        if (written && !parseValue(*written, value)) failValue(name, *written);
        return written != nullptr;
    }

    template <class T = std::string>
    T get(std::string_view name) const {
        T value{};
        if (!read(name, value)) failMissing(name);
        return value;
    }

    template <class T>
    T get(std::string_view name, T fallback) const {
        read(name, fallback);
        return fallback;
    }

    std::vector<const Node*> childrenNamed(std::string_view childTag) const;

    /// Fails on an attribute that nobody asked for, which is nearly always a typing error.
    void rejectUnread() const;
    [[noreturn]] void fail(std::string_view problem) const;

    /// A hash of the element and all it holds, to tell whether something made from it is still current.
    std::uint64_t fingerprint() const;

private:
    const std::string* find(std::string_view name) const;
    [[noreturn]] void failMissing(std::string_view name) const;
    [[noreturn]] void failValue(std::string_view name, std::string_view written) const;
};

}  // namespace brakmoor
