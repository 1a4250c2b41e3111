// The fields of an HTTP form, in the order they are sent.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brakmoor {

class Form {
public:
    using Field = std::pair<std::string, std::string>;

    /// A name may be added more than once.
    void add(std::string name, std::string_view value) { fields_.emplace_back(std::move(name), value); }
    void add(std::string name, long long value) { add(std::move(name), std::to_string(value)); }

    /// The first value of that name; empty when there is none.
    std::string value(std::string_view name) const;
    /// As application/x-www-form-urlencoded.
    std::string encoded() const;

private:
    std::vector<Field> fields_;
};

}  // namespace brakmoor
