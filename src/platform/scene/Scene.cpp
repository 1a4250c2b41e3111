/*
 * Passes scene requests and lookups on to World, and builds templates and copies through
 * SceneBuilder, with template markup taken from World's cache.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneBuilder.h"
#include "platform/scene/World.h"

namespace brakmoor {

void loadScene(std::string name) {
    state<World>().requestScene(std::move(name));
}

const std::string& sceneName() {
    return state<World>().sceneName();
}

Object& instantiate(std::string_view name, Object* parent) {
    const std::shared_ptr<const Node> root = state<World>().markup("templates/" + std::string(name));
    if (root->children.size() != 1) root->fail("must hold exactly one object");
    // Points at the child but shares ownership of the whole document, so the node stays valid
    // after World clears its markup.
    return SceneBuilder::buildObject({root, &root->children.front()}, parent);
}

Object& instantiate(const Object& prototype, Object* parent) {
    return SceneBuilder::buildCopy(prototype, parent);
}

Object* findObject(std::string_view path) {
    // The scene is searched first, so its object hides a kept one at the same path.
    Object* found = sceneRoot().find(path);
    return found ? found : keptRoot().find(path);
}

Object& sceneRoot() {
    return state<World>().sceneRoot();
}

Object& keptRoot() {
    return state<World>().keptRoot();
}

unsigned componentGeneration() {
    return state<World>().componentGeneration();
}

}  // namespace brakmoor
