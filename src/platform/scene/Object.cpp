/*
 * Holds the object tree: ownership, activity, lookup by path and transforms. Parents own their
 * children, and any change of switch, parent or doom runs through refreshActivity, which updates
 * the whole branch and then tells its components. Transforms work lazily: setters only mark the
 * branch as moved, and worldMatrix recomputes when asked. Objects at the top hang below a hidden
 * root, which parent() reports as null.
 */
#include "platform/scene/Object.h"

#include <memory_resource>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace brakmoor {
namespace {

// The buffer does not reuse what the vector outgrows. With 8-byte pointers and doubling capacity,
// 1 + 2 + ... + 64 = 127 pointers, or 1016 bytes, fit; a 65th component takes the list to the
// heap.
constexpr std::size_t kActivityListBytes = 1024;

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
    cutLifeline();
    for (const auto& component : components_) {
        component->cutLifeline();
    }
    // Frees the children while this object's components still exist; left to member order, the
    // components would go first.
    children_.clear();
}

Object& Object::create(std::string name, Object* parent) {
    Object& owner = parent ? *parent : sceneRoot();
    Object& object = *owner.children_.emplace_back(new Object(std::move(name)));
    object.parent_ = &owner;
    object.layer = owner.layer;
    object.live_ = owner.live_;
    return object;
}

void Object::destroy() {
    if (doomed_) return;
    // Set before refreshActivity, which reads it to switch the branch off, and so that an
    // onDisable calling destroy again returns at once.
    doomed_ = true;
    state<World>().doomed_.emplace_back(this);
    refreshActivity();
}

void Object::keepAcrossScenes() {
    moveUnder(keptRoot());
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity();
}

void Object::collectActivityChanges(std::pmr::vector<Component*>& changed) {
    const bool live = activeSelf_ && !held_ && !doomed_ && (!parent_ || parent_->live_);
    // Nothing below can differ when this object's state stays the same, so the walk stops here. A
    // child with its own switch off thus stays untouched when its parent is switched on.
    if (live == live_) return;
    live_ = live;
    for (const auto& component : components_) {
        changed.push_back(component.get());
        if (!live) component->stopAllRoutines();
    }
    for (const auto& child : children_) {
        child->collectActivityChanges(changed);
    }
}

void Object::refreshActivity() {
    // The whole branch is switched before any component hears of it, so each sees a consistent tree. The
    // calls may switch objects again; components are only ever freed at the end of the frame.
    // The list of a small branch fits on the stack, so a lamp that blinks allocates nothing.
    std::byte room[kActivityListBytes];
    std::pmr::monotonic_buffer_resource memory(room, sizeof room);
    std::pmr::vector<Component*> changed(&memory);
    collectActivityChanges(changed);
    World::sortByOrder(changed);
    // Each call checks the state anew, so a component whose object was switched off by an earlier
    // awake is passed over and awakes another time.
    for (Component* component : changed) {
        component->awakeIfDue();
    }
    for (Component* component : changed) {
        component->refreshRunning();
    }
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Must precede awakeIfDue and refreshRunning, which both read the object's activity through
    // it.
    added.object_ = this;
    ++state<World>().componentGeneration_;
    added.awakeIfDue();
    added.refreshRunning();
    return added;
}

void Object::moveUnder(Object& parent) {
    // Without this check the branch would own itself and hang loose from the tree.
    if (parent.isWithin(*this)) throw std::logic_error("cannot put " + path() + " below itself");
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    ++state<TreeArrangement>().generation;
    markMoved();
    refreshActivity();
}

void Object::setParent(Object* parent) {
    if (parent != this->parent()) moveUnder(parent ? *parent : sceneRoot());
}

void Object::setParentKeepingWorld(Object* parent) {
    if (parent == this->parent()) return;
    // Read before the move, because all three are worked out through the old parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    setParent(parent);
    setPosition(oldPosition);
    setRotation(oldRotation);
    const Vec3 parentScale = parent_->worldScale();
    // Division by a zero scale is avoided by keeping the local scale. Otherwise a world scale of 2
    // below a parent of 4 becomes 0.5 locally.
    if (parentScale.x * parentScale.y * parentScale.z != 0.f) setLocalScale(oldScale / parentScale);
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::setSiblingIndex(int index) {
    const auto first = parent_->children_.begin();
    const auto from = first + siblingIndex();
    const auto to = first + std::clamp(index, 0, parent_->childCount() - 1);
    // Only the objects between the two places shift. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (from != to) ++state<TreeArrangement>().generation;
}

void Object::moveToLastSibling() {
    setSiblingIndex(parent_->childCount());
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const {
    return parent() ? parent_->path() + "/" + name : name;
}

Object* Object::findChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName && !child->doomed_) return child.get();
    }
    return nullptr;
}

Object* Object::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto onward = [&](Object* reached) {
        return reached && slash != std::string_view::npos ? reached->find(path.substr(slash + 1)) : reached;
    };
    if (step.empty() || step == ".") return onward(this);
    if (step == "..") return onward(parent_);

    // Breadth first, so nearer matches are tried first. A match from which the rest of the path
    // leads nowhere does not end the search: for "a/b", a farther "a" that has a "b" is still
    // found.
    std::vector<Object*> byDepth{this};
    for (std::size_t next = 0; next < byDepth.size(); ++next) {
        for (const auto& child : byDepth[next]->children_) {
            if (child->doomed_) continue;
            if (Object* found = child->name == step ? onward(child.get()) : nullptr) return found;
            byDepth.push_back(child.get());
        }
    }
    return nullptr;
}

void Object::markMoved() {
    // A matrix is only ever worked out after its parent's, so below a moved object all are marked already.
    if (moved_) return;
    moved_ = true;
    for (const auto& child : children_) {
        child->markMoved();
    }
}

void Object::setLocalPosition(Vec3 position) {
    // The exchange stores the new value and returns the old one, so setting an equal value keeps
    // the cached matrices.
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

void Object::setOrigin(Vec3 origin) {
    if (std::exchange(origin_, origin) != origin) markMoved();
}

const Mat4& Object::worldMatrix() const {
    if (moved_) {
        worldMatrix_ = composeMatrix(origin_ + localPosition_, localRotation_, localScale_);
        // Asking the parent first brings every matrix above up to date, which is what lets
        // markMoved stop at an object already marked.
        if (parent()) worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        moved_ = false;
    }
    return worldMatrix_;
}

Quat Object::rotation() const {
    return parent() ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Object::worldScale() const {
    return parent() ? parent_->worldScale() * localScale_ : localScale_;
}

void Object::setPosition(Vec3 position) {
    // With a parent at x = 10 scaled by 2 and an origin of 1, world 16 is 3 in the parent's space
    // and is stored as 2.
    setLocalPosition((parent() ? parent_->toLocal(position) : position) - origin_);
}

void Object::setRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out;
    // normalizing keeps rounding errors from building up.
    setLocalRotation(parent() ? glm::normalize(glm::conjugate(parent_->rotation()) * rotation) : rotation);
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(worldMatrix());
    // A matrix this flat has no usable inverse; for a uniform scale the limit lies near 1e-10,
    // whose cube is 1e-30.
    if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3(0.f);
    return glm::inverse(axes) * (worldPoint - position());
}

}  // namespace brakmoor
