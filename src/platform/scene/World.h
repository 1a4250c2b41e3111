// Owns the object tree and takes its components through the steps of a frame. For the engine's own use.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class World {
public:
    World();

    Object& sceneRoot() { return *sceneRoot_; }
    Object& keptRoot() { return *keptRoot_; }
    const std::string& sceneName() const { return sceneName_; }
    /// Of the scene that came before this one; while `sceneLeft` is raised, before the one that ends.
    const std::string& sceneBeforeName() const { return sceneBeforeName_; }
    /// While `sceneLeft` is raised: of the scene that comes next.
    const std::string& nextSceneName() const { return nextSceneName_; }
    unsigned componentGeneration() const { return componentGeneration_; }

    void requestScene(std::string name) { requestedScene_ = std::move(name); }
    /// Replaces the scene if one was asked for.
    void changeScene();
    /// Raised as the scene is replaced, once the one before is gone and before the next is built: the
    /// moment to let go of what only the scene before used.
    Event<> sceneLeft;
    /// The expanded asset `name`.xml, read once for each scene.
    const std::shared_ptr<const Node>& markup(const std::string& name);

    void runStarts();
    void runUpdates() { runStep(Component::Update, &Component::update); }
    void runLateUpdates() { runStep(Component::LateUpdate, &Component::lateUpdate); }
    void runPoses() { runStep(Component::Pose, &Component::pose); }
    void removeDestroyed();

    void announcePause(bool paused);
    /// Tells every component that the app ends, then destroys everything.
    void shutDown();

private:
    friend class Object;
    friend class Component;

    /// Puts components in the order they run in, keeping the order of equals. A short list is sorted in
    /// place, since the library's stable sort takes a buffer from the heap, and a vehicle that comes back
    /// from the pool must allocate nothing.
    template <class Components>
    static void sortByOrder(Components& components) {
        constexpr std::size_t kSortedInPlace = 64;
        const auto orderOf = [](const auto& component) { return component->order(); };
        if (std::ranges::is_sorted(components, {}, orderOf)) return;
        if (components.size() > kSortedInPlace) {
            std::ranges::stable_sort(components, {}, orderOf);
            return;
        }
        for (auto next = components.begin() + 1; next != components.end(); ++next) {
            auto moving = std::move(*next);
            auto place = next;
            for (; place != components.begin() && orderOf(moving) < orderOf(*(place - 1)); --place) {
                *place = std::move(*(place - 1));
            }
            *place = std::move(moving);
        }
    }

    void runStep(Component::Step step, void (Component::*call)());
    std::vector<Handle<Component>> runningComponents();
    static void destroyChildren(Object& root);

    std::unique_ptr<Object> sceneRoot_;
    std::unique_ptr<Object> keptRoot_;
    std::string sceneName_;
    std::string sceneBeforeName_;
    std::string nextSceneName_;
    std::optional<std::string> requestedScene_;
    std::map<std::string, std::shared_ptr<const Node>> markup_;
    unsigned componentGeneration_ = 1;

    std::vector<Handle<Component>> waitingToStart_;
    /// What runStarts works through, kept to keep its room.
    std::vector<Handle<Component>> starting_;
    std::array<std::vector<Handle<Component>>, Component::StepCount> steps_;
    std::vector<Handle<Object>> doomed_;
};

}  // namespace brakmoor
