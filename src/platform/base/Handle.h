// A reference that does not own its target and reads as empty once the target is gone.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace brakmoor {

/// The base of everything that a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<void> lifeline() const { return lifeline_; }

protected:
    ~Tracked() = default;
    /// Empties every handle now, ahead of the destructor.
    void cutLifeline() { lifeline_.reset(); }

private:
    std::shared_ptr<void> lifeline_ = std::make_shared<char>();
};

[[noreturn]] void throwEmptyHandle(const std::type_info& pointerType);

/// Following an empty handle throws; the frame loop logs that as an error and goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), lifeline_(target ? target->lifeline() : std::weak_ptr<void>()) {}
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.get()) {}

    T* get() const { return lifeline_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !lifeline_.expired(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (lifeline_.expired()) throwEmptyHandle(typeid(T*));
        return target_;
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

}  // namespace brakmoor
