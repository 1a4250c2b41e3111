/*
 * Carries components from waitingToStart_ through runStarts into the list of each step, which
 * runStep then walks, and takes objects out of the tree in removeDestroyed. That also clears empty
 * handles from the step lists, which runStep follows without checking. Changing the scene goes the
 * same way: the old tree is removed completely before the next is built.
 */
#include "platform/scene/World.h"

#include "platform/Process.h"
#include "platform/base/Log.h"
#include "platform/markup/Markup.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scheduler.h"

namespace brakmoor {

World::World() : sceneRoot_(new Object("scene")), keptRoot_(new Object("kept")) {
    sceneRoot_->live_ = true;
    keptRoot_->live_ = true;
}

const std::shared_ptr<const Node>& World::markup(const std::string& name) {
    // An unknown name first enters an empty pointer. If loading throws, it stays empty and the
    // next call tries again. The returned reference lasts until changeScene clears the map.
    std::shared_ptr<const Node>& known = markup_[name];
    if (!known) known = std::make_shared<const Node>(loadMarkup(assets(), name));
    return known;
}

void World::changeScene() {
    if (!requestedScene_) return;
    // The request is taken out first, so one made by a callback during the change is kept for the
    // next call.
    nextSceneName_ = *std::exchange(requestedScene_, std::nullopt);
    destroyChildren(*sceneRoot_);
    removeDestroyed();
    sceneLeft.raise();
    markup_.clear();
    // Going from B to C after A, sceneLeft still sees A as the scene before and B as the current
    // one; from here on they are B and C.
    sceneBeforeName_ = std::exchange(sceneName_, nextSceneName_);
    frameTime().sinceSceneLoad = 0.f;
    ++frameTime().scenesLoaded;
    SceneBuilder::buildScene(markup("scenes/" + sceneName_), *sceneRoot_);
}

void World::runStarts() {
    const auto runsBefore = [](const Handle<Component>& a, const Handle<Component>& b) {
        return a->order() < b->order();
    };
    // A start may add components, which land in the emptied waiting list and get a round of their
    // own before this returns.
    while (!waitingToStart_.empty()) {
        // Both lists keep their room, so that starting a few components allocates nothing.
        std::vector<Handle<Component>> starting = std::move(starting_);
        starting.clear();
        starting.swap(waitingToStart_);
        // Empty handles must go before sorting, which asks each component for its order.
        std::erase_if(starting, [](const auto& component) { return !component; });
        sortByOrder(starting);
        for (const Handle<Component>& component : starting) {
            if (component->started_ || !component->running_) continue;
            component->started_ = true;
            guarded(*component, [&] { component->start(); });
            for (auto& step : steps_) {
                // Inserting behind equals keeps components of the same order running in the order
                // they started.
                step.insert(std::ranges::upper_bound(step, component, runsBefore), component);
            }
        }
        starting_ = std::move(starting);
    }
}

void World::runStep(Component::Step step, void (Component::*call)()) {
    const unsigned idleBit = 1u << step;
    bool anyIdle = false;
    // The list only changes while components start or are removed, and neither happens during a step.
    for (const Handle<Component>& entry : steps_[step]) {
        Component& component = *entry;
        if (!component.running_) continue;
        guarded(component, [&] { (component.*call)(); });
        // Each step has its own bit, so step 1 tests the mask 2. Idle components are dropped after
        // the loop, as erasing within it would upset the walk.
        anyIdle |= (component.idleSteps_ & idleBit) != 0;
    }
    if (anyIdle)
        std::erase_if(steps_[step], [&](const auto& component) { return component->idleSteps_ & idleBit; });
}

void World::removeDestroyed() {
    if (doomed_.empty()) return;
    while (!doomed_.empty()) {
        // The list is emptied before it is worked through, since an onDestroy may doom more
        // objects; the outer loop takes those next. A handle is empty here if its object went with
        // a parent earlier in the round.
        for (const Handle<Object>& object : std::exchange(doomed_, {})) {
            if (!object) continue;
            object->forEach([](Object& leaving) {
                // NOLINTNEXTLINE(modernize-loop-convert): a farewell may add components.
                for (std::size_t index = 0; index < leaving.components_.size(); ++index) {
                    Component& component = *leaving.components_[index];
                    if (component.awoke_) guarded(component, [&] { component.onDestroy(); });
                }
            });
            // A routine's locals may refer to its component, so the routine must go first.
            state<Scheduler>().dropEnded();
            auto& siblings = object->parent_->children_;
            const auto place = siblings.begin() + object->siblingIndex();
            // Held until the end of this pass, so the object's destructor runs after it has left
            // its parent's list.
            const std::unique_ptr<Object> leaving = std::move(*place);
            siblings.erase(place);
        }
    }
    for (auto& step : steps_) {
        std::erase_if(step, [](const auto& component) { return !component; });
    }
}

// Collects handles first, so that callbacks may change the tree without disturbing a walk through
// it.
std::vector<Handle<Component>> World::runningComponents() {
    std::vector<Handle<Component>> running;
    for (Object* root : {keptRoot_.get(), sceneRoot_.get()}) {
        root->forEach([&](Object& object) {
            for (const auto& component : object.components_) {
                if (component->running_) running.emplace_back(*component);
            }
        });
    }
    return running;
}

void World::announcePause(bool paused) {
    for (const Handle<Component>& component : runningComponents()) {
        if (component->running_) guarded(*component, [&] { component->onApplicationPause(paused); });
    }
}

void World::shutDown() {
    for (const Handle<Component>& component : runningComponents()) {
        guarded(*component, [&] { component->onApplicationQuit(); });
    }
    // The scene goes before the kept objects, so its components can still reach those in their
    // onDestroy.
    for (Object* root : {sceneRoot_.get(), keptRoot_.get()}) {
        destroyChildren(*root);
        removeDestroyed();
    }
}

void World::destroyChildren(Object& root) {
    // By index, because a component that is switched off may add or move objects.
    for (int index = 0; index < root.childCount(); ++index) {
        root.child(index).destroy();
    }
}

}  // namespace brakmoor
