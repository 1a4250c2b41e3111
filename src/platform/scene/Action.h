// The link from a widget to the handler that its XML names, such as onClick="buttonExitClicked".
#pragma once

#include <string>
#include <variant>

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace brakmoor {

/// What a widget reports: a toggle's state, a slider's value, a field's text, a drag's movement in pixels.
using SignalValue = std::variant<std::monostate, bool, float, std::string, Vec2>;

[[noreturn]] void throwUnfitSignal(const Object& sender);

/// One call of a handler.
struct Signal {
    Object& sender;
    /// Written in the XML as onClick="handler(argument)", or as an `arg` attribute beside it.
    const std::string& argument;
    const SignalValue& value;

    /// The handler's parameter: the sender for an Object&, else the argument if one was written, else the
    /// value.
    template <class Parameter>
    decltype(auto) as() const {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<T, Object>) {
            return (sender);
        } else {
            if constexpr (requires { std::get<T>(value); } && !std::is_enum_v<T> && !std::is_same_v<T, int>) {
                if (argument.empty() && std::holds_alternative<T>(value)) return T(std::get<T>(value));
            }
            T parsed{};
            if (!parseValue(argument, parsed)) throwUnfitSignal(sender);
            return T(parsed);
        }
    }
};

/// Does nothing while it is unbound or its target is gone.
class Action {
public:
    void operator()(const SignalValue& value = {}) const;
    explicit operator bool() const { return !handlerName_.empty(); }

    const std::string& handlerName() const { return handlerName_; }
    const std::string& argument() const { return argument_; }

private:
    friend class SceneBuilder;

    std::string handlerName_;
    std::string argument_;
    Handle<Object> sender_;
    Handle<Component> target_;
    std::function<void(const Signal&)> call_;
};

}  // namespace brakmoor
