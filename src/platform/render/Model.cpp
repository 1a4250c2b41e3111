/*
 * Turns a model recipe into meshes once, keeps them in a cache by name, and builds objects and
 * renderers from them each time a model is loaded. Building from XML depends on its order: loading
 * creates the renderers, then the detail ranges are set on them, and the material exchange comes
 * last because it tells the far levels by those ranges. Objects hold shared pointers to the
 * meshes, so a cache entry may go while they live.
 */
#include "platform/render/Model.h"

#include <map>

#include "platform/Process.h"
#include "platform/markup/Node.h"
#include "platform/models/ModelRecipe.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace brakmoor {
namespace {

constexpr std::string_view kDetailPrefix = "lod";

/// A ModelPart whose triangles have gone to the graphics card.
struct LoadedPart {
    explicit LoadedPart(const ModelPart& part)
        : name(part.name), position(part.position), rotation(part.rotation), scale(part.scale) {
        if (!part.meshes.empty()) mesh = std::make_shared<Mesh>(part.meshes);
        if (!part.plainMeshes.empty()) plainMesh = std::make_shared<Mesh>(part.plainMeshes);
        for (const MeshData& section : part.meshes) {
            materials.push_back(section.material);
        }
        for (const ModelPart& child : part.children) {
            children.emplace_back(child);
        }
    }

    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    MeshPtr mesh;
    MeshPtr plainMesh;
    std::vector<std::string> materials;
    std::vector<LoadedPart> children;
};

/// Forgets a model that the last few scenes have done without; whatever still shows it keeps its meshes.
class ModelCache {
public:
    // The map keeps its entries in place when others are added, so the reference lasts until a
    // later change of scene drops that entry.
    const LoadedPart& get(std::string_view name) {
        // Scenes are counted at the first request after the scene's name changes. Loading the same
        // scene again, or one that asks for no model, ages nothing.
        if (scene_ != sceneName()) enterScene();
        auto found = byName_.find(name);
        if (found == byName_.end())
            found = byName_.emplace(name, Entry{LoadedPart(loadModel(assets(), name))}).first;
        found->second.scenesIdle = 0;
        return found->second.model;
    }

private:
    /// Enough for a race's models to outlast a visit to the menus.
    static constexpr int kMostScenesIdle = 2;

    struct Entry {
        LoadedPart model;
        int scenesIdle = 0;
    };

    void enterScene() {
        scene_ = sceneName();
        for (auto& [name, entry] : byName_) {
            ++entry.scenesIdle;
        }
        // If scenes B, C and D each load models but not this one, last used in A, it counts 1 in B
        // and 2 in C, and goes on entering D, when it reaches 3.
        std::erase_if(byName_, [](const auto& item) { return item.second.scenesIdle > kMostScenesIdle; });
    }

    std::map<std::string, Entry, std::less<>> byName_;
    std::string scene_;
};

// The given object takes the root part's mesh but not its position, rotation or scale, so the
// model stands wherever the object was placed. Children get all three from their parts.
void furnish(Object& object, const LoadedPart& part) {
    if (part.mesh) {
        auto renderer = std::make_unique<MeshRenderer>();
        renderer->setMesh(part.mesh);
        renderer->setPlainMesh(part.plainMesh);
        for (std::size_t section = 0; section < part.materials.size(); ++section) {
            renderer->setMaterial(loadMaterial(part.materials[section]), static_cast<int>(section));
        }
        object.attach(std::move(renderer));
    }
    for (const LoadedPart& childPart : part.children) {
        Object& child = Object::create(childPart.name, &object);
        // Copied before the recursion, so that the layer reaches the deeper parts as well.
        child.layer = object.layer;
        child.setLocalPosition(childPart.position);
        child.setLocalRotation(childPart.rotation);
        child.setLocalScale(childPart.scale);
        furnish(child, childPart);
    }
}

}  // namespace

void Model::load(std::string_view name) {
    furnish(object(), state<ModelCache>().get(name));
}

void Model::build(const Node& node) {
    load(node.get("src"));
    if (std::vector<float> limits; node.read("lod", limits)) assignDetailRanges(limits);
    if (node.get("neverCulled", false)) {
        for (Renderer* renderer : object().getAllInChildren<Renderer>()) {
            renderer->neverCulled = true;
        }
    }
    exchangeMaterials(node, "materials", false);
    exchangeMaterials(node, "farMaterials", true);
}

void Model::exchangeMaterials(const Node& node, std::string_view attribute, bool onlyFar) {
    for (const std::string& exchange : node.get(attribute, std::vector<std::string>())) {
        const std::vector<std::string_view> names = split(exchange, '=');
        if (names.size() != 2) node.fail("materials are exchanged as old=new");
        exchangeMaterial(names[0], loadMaterial(names[1]), onlyFar);
    }
}

// With the limits 30 and 90, lod0 gets 0 to 30, lod1 30 to 90 and lod2 90 to infinity. A lod3
// would run from infinity to infinity, which no distance reaches, so it would not show.
void Model::assignDetailRanges(const std::vector<float>& limits) {
    const auto limit = [&](int index) { return index < std::ssize(limits) ? limits[index] : INFINITY; };
    object().forEach([&](Object& part) {
        int level = 0;
        if (!part.name.starts_with(kDetailPrefix)) return;
        // What follows the prefix must be a number of at least 0, so a part called "lodge" keeps
        // the default range and shows at any distance.
        if (!parseValue(std::string_view(part.name).substr(kDetailPrefix.size()), level) || level < 0) return;
        for (Renderer* renderer : part.getAllInChildren<Renderer>()) {
            // Measuring from the parent gives sibling levels one common point, so that one ends
            // exactly where the next begins, even if the parts themselves lie apart.
            renderer->detailRange = {part.parent(), level == 0 ? 0.f : limit(level - 1), limit(level)};
        }
    });
}

void Model::exchangeMaterial(std::string_view name, const MaterialPtr& replacement, bool onlyFar) {
    for (Renderer* renderer : object().getAllInChildren<Renderer>()) {
        // Skips lod0 and also parts outside any level, whose range starts at 0 by default.
        if (onlyFar && renderer->detailRange.from == 0.f) continue;
        for (int index = 0; index < renderer->materialCount(); ++index) {
            if (renderer->sharedMaterial(index)->name == name) renderer->setMaterial(replacement, index);
        }
    }
}

// An instance has another name than its source, so a second call finds nothing to exchange and its
// new copy is dropped. The search by the copy's name then returns the one already in use, with the
// values set on it.
MaterialPtr Model::ownMaterial(std::string_view name) {
    const MaterialPtr copy = loadMaterial(name)->instance();
    exchangeMaterial(name, copy, false);
    // After an earlier call the renderers hold that call's copy.
    for (const Renderer* renderer : object().getAllInChildren<Renderer>()) {
        for (int index = 0; index < renderer->materialCount(); ++index) {
            if (renderer->sharedMaterial(index)->name == copy->name) return renderer->sharedMaterial(index);
        }
    }
    return nullptr;
}

}  // namespace brakmoor
