// A named place in the tree, with a transform, children and components.
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"

namespace brakmoor {

class Component;
struct Node;

/// Lets those who keep lists of objects see that some object has changed its parent or its place in order.
struct TreeArrangement {
    unsigned generation = 0;
};

class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    /// 0..31; cameras choose what they draw by it.
    int layer = 0;

    ~Object();

    /// A new empty object; at the top of the scene when there is no parent.
    static Object& create(std::string name, Object* parent = nullptr);
    /// Switches the object off now and removes it, with all below it, at the end of the frame.
    void destroy();
    /// Moves the object to the top and lets it outlive scene changes.
    void keepAcrossScenes();

    void setActive(bool active);
    /// The object's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// It and every object above it are switched on.
    bool isActive() const { return live_; }

    /// Null at the top of the scene.
    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Makes it the last child, keeping its local transform.
    void setParent(Object* parent);
    void setParentKeepingWorld(Object* parent);
    /// A range of Object&. Do not add, move or reorder children while walking it.
    auto children() const {
        return std::views::transform(children_, [](const auto& child) -> Object& { return *child; });
    }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    int siblingIndex() const;
    /// Clamped to the places there are. Later siblings are drawn over earlier ones in the interface.
    void setSiblingIndex(int index);
    void moveToLastSibling();
    bool isWithin(const Object& ancestor) const;
    /// "a/b/c" from the top, for messages.
    std::string path() const;

    /// The direct child with that name, active or not.
    Object* findChild(std::string_view childName) const;
    /// Follows "a/b": each step takes the nearest descendant of that name, active or not; ".." goes up.
    Object* find(std::string_view path);

    /// Calls `visit(Object&)` for this object and all below it, depth first.
    template <class Visit>
    void forEach(Visit&& visit) {
        visit(*this);
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add children.
        for (std::size_t index = 0; index < children_.size(); ++index) {
            children_[index]->forEach(visit);
        }
    }

    /// Adds a component from code; its `bind` is not called.
    template <class T>
    T& add() {
        return static_cast<T&>(attach(std::make_unique<T>()));
    }
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    /// The first on this object or below it, active or not.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (std::size_t index = 0; !found && index < children_.size(); ++index) {
            if (!children_[index]->doomed_) found = children_[index]->getInChildren<T>();
        }
        return found;
    }
    /// All on this object and below it, active or not, depth first.
    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> all;
        forEach([&](Object& object) {
            if (T* found = object.doomed_ ? nullptr : object.get<T>()) all.push_back(found);
        });
        return all;
    }

    /// Measured from `origin`; for an interface rectangle that makes it the anchored position.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    /// The point in the parent's space that the local position starts from. Zero unless layout sets it.
    Vec3 origin() const { return origin_; }
    void setOrigin(Vec3 origin);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const { return transformPoint(worldMatrix(), localPoint); }
    /// Zero when the object is scaled to nothing.
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class World;
    friend class SceneBuilder;

    explicit Object(std::string objectName);
    void moveUnder(Object& parent);
    void markMoved();
    void refreshActivity();
    void collectActivityChanges(std::pmr::vector<Component*>& changed);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// The element it was built from, so that it can be built again.
    std::shared_ptr<const Node> source_;

    Vec3 origin_{0.f};
    Vec3 localPosition_{0.f};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1.f};
    mutable Mat4 worldMatrix_{1.f};
    mutable bool moved_ = true;

    bool activeSelf_ = true;
    bool live_ = false;
    /// Still being built: nothing on or below it comes alive yet.
    bool held_ = false;
    bool doomed_ = false;
};

}  // namespace brakmoor
