/*
 * Keeps the descriptions of the materials from XML and builds a Material when one is asked for by
 * name. The library reads the files once, when it is made; `loadMaterial` then shares a built
 * material for as long as someone holds it and builds it afresh after that. The methods of
 * Material itself mostly pass on to its shader, which it points to but does not own.
 */
#include "platform/graphics/Material.h"

#include <map>

#include "platform/Process.h"
#include "platform/graphics/Shader.h"
#include "platform/markup/Markup.h"

namespace brakmoor {
namespace {

// `isInstance` goes by this ending alone, so changing a material's name can change what it
// answers.
constexpr std::string_view kInstanceSuffix = " (Instance)";

struct MaterialLibrary {
    struct Entry {
        Node description;
        /// Weak, so that what one scene changes in a material is gone with that scene.
        std::weak_ptr<Material> shared;
    };

    MaterialLibrary() {
        for (const std::string& file : assets().list("materials", ".xml")) {
            for (const Node& node : loadMarkup(assets(), "materials/" + file).children) {
                // `try_emplace` keeps the entry that is there, so a name used twice, even in two
                // files, is an error and not a silent replacement.
                if (!entries.try_emplace(node.get("name"), Entry{node}).second)
                    node.fail("that name is taken");
            }
        }
    }

    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, Entry, std::less<>> entries;
};

MaterialPtr readMaterial(const Node& node) {
    auto material = std::make_shared<Material>(node.get("shader"));
    material->name = node.get("name");
    material->setRenderQueue(node.get("queue", 0));
    material->read(node);
    // Comes last, since what has not been read by now counts as a mistake in the description.
    node.rejectUnread();
    return material;
}

}  // namespace

// The properties and the queue set on the material stay as they are.
void Material::setShader(std::string_view shaderName) {
    shader_ = &loadShader(shaderName);
}

const std::string& Material::shaderName() const {
    return shader_->name();
}

bool Material::hasProperty(std::string_view property) const {
    return shader_->declares(property);
}

int Material::renderQueue() const {
    // 0 stands for "not set", so a material cannot ask for queue 0 over its shader's own.
    return queue_ != 0 ? queue_ : shader_->queue();
}

float Material::vanishes() const {
    return shader_->vanishes();
}

void Material::apply() const {
    shader_->use(*this);
}

void Material::place(const Mat4& model) const {
    shader_->place(model);
}

MaterialPtr Material::instance() const {
    auto copy = std::make_shared<Material>(*this);
    // An instance of "Lava (Instance)" keeps that name, so the ending does not pile up.
    if (!isInstance()) copy->name += kInstanceSuffix;
    return copy;
}

bool Material::isInstance() const {
    return name.ends_with(kInstanceSuffix);
}

MaterialPtr loadMaterial(std::string_view name) {
    auto& entries = state<MaterialLibrary>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) throw LoadError("there is no material \"" + std::string(name) + "\"");
    MaterialPtr material = found->second.shared.lock();
    // `material` holds what was built, as the entry's weak pointer would not keep it alive. If
    // reading throws, the entry stays empty and the next call tries again.
    if (!material) found->second.shared = material = readMaterial(found->second.description);
    return material;
}

bool parseValue(std::string_view text, MaterialPtr& material) {
    // An unknown name gives false and leaves `material` alone; a known one whose description is
    // faulty still throws from `loadMaterial`.
    if (!state<MaterialLibrary>().entries.contains(text)) return false;
    material = loadMaterial(text);
    return true;
}

}  // namespace brakmoor
