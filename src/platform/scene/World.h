// Owns the object tree and takes its components through the steps of a frame. For the engine's own use.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/scene/Component.h"

namespace brakmoor {

class World {
public:
    World();

    Object& sceneRoot() { return *sceneRoot_; }
    Object& keptRoot() { return *keptRoot_; }
    const std::string& sceneName() const { return sceneName_; }
    unsigned componentGeneration() const { return componentGeneration_; }

    void requestScene(std::string name) { requestedScene_ = std::move(name); }
    /// Replaces the scene if one was asked for.
    void changeScene();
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

    void runStep(Component::Step step, void (Component::*call)());
    std::vector<Handle<Component>> runningComponents();
    static void destroyChildren(Object& root);

    std::unique_ptr<Object> sceneRoot_;
    std::unique_ptr<Object> keptRoot_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    std::map<std::string, std::shared_ptr<const Node>> markup_;
    unsigned componentGeneration_ = 1;

    std::vector<Handle<Component>> waitingToStart_;
    std::array<std::vector<Handle<Component>>, Component::StepCount> steps_;
    std::vector<Handle<Object>> doomed_;
};

}  // namespace brakmoor
