// Loading scenes and templates by name, and finding things in what is loaded.
#pragma once

#include <string>
#include <string_view>

#include "platform/Process.h"
#include "platform/scene/Component.h"

namespace brakmoor {

/// Replaces the scene with assets/scenes/`name`.xml at the end of this frame.
void loadScene(std::string name);
const std::string& sceneName();

/// Builds the one object in assets/templates/`name`.xml. It is awake when this returns.
Object& instantiate(std::string_view name, Object* parent = nullptr);
/// Builds an object again from its XML. Its name, switch and local transform are copied as they are now;
/// other changes made since it was loaded are not.
Object& instantiate(const Object& prototype, Object* parent = nullptr);

/// Object::find from the top of the scene.
Object* findObject(std::string_view path);

/// The unseen object above the scene's top objects, and the one above those that outlive scenes.
Object& sceneRoot();
Object& keptRoot();

/// The first T, active or not; what outlives scenes comes before the scene's own.
template <class T>
T* findComponent() {
    T* found = keptRoot().getInChildren<T>();
    return found ? found : sceneRoot().getInChildren<T>();
}

/// Grows whenever a component is added anywhere.
unsigned componentGeneration();

/// Gives a component that a scene holds once its `instance()`; the handle is empty in a scene without it.
template <class T>
class Singleton {
public:
    static const Handle<T>& instance() {
        Found& found = state<Found>();
        if (!found.component && found.searchedAt != componentGeneration()) {
            found.component = findComponent<T>();
            // A miss stands until a component is added; a hit is looked for anew once it is gone.
            found.searchedAt = found.component ? 0 : componentGeneration();
        }
        return found.component;
    }

protected:
    /// For `awake`: the first copy outlives scenes and gets true; a later one destroys itself.
    bool keepFirstInstance() {
        T& self = static_cast<T&>(*this);
        const bool first = instance() == &self;
        if (first) {
            self.object().keepAcrossScenes();
        } else {
            self.object().destroy();
        }
        return first;
    }

private:
    struct Found {
        Handle<T> component;
        unsigned searchedAt = 0;
    };
};

}  // namespace brakmoor
