/*
 * Builds a model from its markup tree and bakes it to bytes. Reading first pulls placed recipes
 * into the tree; then each element recursively becomes an Assembly, which its parent adds to what
 * the earlier children made. Order in the recipe therefore matters: changes, gives and dropped
 * scatters work on what already stands before them. The finished assembly is welded into a tree of
 * parts, optionally joined by a second, plainer build, and encoded. Loading decodes those bytes.
 */
#include "platform/models/ModelRecipe.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/base/Random.h"
#include "platform/models/Assembly.h"
#include "platform/models/Changes.h"
#include "platform/models/ModelBytes.h"
#include "platform/models/RayCaster.h"
#include "platform/models/Regions.h"
#include "platform/models/Shapes.h"

namespace brakmoor {
namespace {

// Counts recipes placed within recipes, not the nesting of elements: twelve levels pass, a Place
// in the twelfth fails.
constexpr int kDeepestPlacing = 12;

enum class Sides { outer, inner, both };

/// What an element hands down to its children.
struct Inherited {
    Look look{.material = "lit"};
    float crease = 50.f;
    float detail = 1.f;
    Sides sides = Sides::outer;

    // An element's own crease and sides replace the inherited ones, but detail multiplies: 0.5
    // inside 0.5 gives 0.25.
    Inherited overlaid(const Node& node) const {
        return {look.overlaid(node), node.get("crease", crease), detail * node.get("detail", 1.f),
                node.get("sides", sides)};
    }
};

Assembly build(const Node& node, const Inherited& fromParent, const Assembly& earlier);

Surface makeShape(ShapeMaker maker, const Node& node, const Inherited& inherited) {
    Surface surface = maker(node, inherited.detail);
    smoothNormals(surface, inherited.crease);
    for (Triangle& triangle : surface) {
        inherited.look.applyTo(triangle);
    }
    // The outer side is copied before the turning, so `both` ends as the turned triangles followed
    // by the unturned ones.
    const Surface outer = inherited.sides == Sides::both ? surface : Surface();
    if (inherited.sides != Sides::outer) std::ranges::for_each(surface, &Triangle::turnOver);
    surface.insert(surface.end(), outer.begin(), outer.end());
    return surface;
}

// Both limits are inclusive. The detail compared is the parent's, without the element's own
// `detail` factor.
bool isWanted(const Node& node, float detail) {
    return detail >= node.get("minDetail", 0.f) && detail <= node.get("maxDetail", INFINITY);
}

// The case of the first letter decides: lower case changes what exists, upper case makes something
// new. `give` counts as a change here too, so addChild has to test for it first. The cast is
// needed because islower is undefined for negative characters.
bool isChange(const Node& node) {
    return std::islower(static_cast<unsigned char>(node.tag.front())) && node.tag != "row";
}

int latestPartNamed(const Assembly& assembly, const Node& node, std::string_view attribute) {
    const std::string name = node.get(attribute);
    // Runs backwards, so that of several parts with one name the latest wins.
    for (int index = static_cast<int>(assembly.parts.size()); index-- > 0;) {
        if (assembly.parts[index].name == name) return index;
    }
    node.fail("there is no part " + name + " before it");
}

void addChild(Assembly& assembly, const Node& child, const Inherited& inherited) {
    // Leaves before rejectUnread, so the attributes of a skipped child are not checked.
    if (child.tag == "row" || !isWanted(child, inherited.detail)) return;
    if (child.tag == "give") {
        giveRegion(child, assembly.surface, inherited.detail, latestPartNamed(assembly, child, "to"));
    } else if (isChange(child)) {
        applyChange(
            child, assembly.surface, inherited.detail,
            child.has("within") ? std::optional(latestPartNamed(assembly, child, "within")) : std::nullopt);
    } else {
        // Passes on what the earlier siblings made, for a Scatter to drop its copies on.
        assembly.add(build(child, inherited, assembly));
    }
    // A model's own attributes are values for its children, which nobody has to use.
    if (child.tag != "Model") child.rejectUnread();
}

Vec3 randomWithin(Random& random, Vec3 limits) {
    Vec3 vector;
    // Draws for an axis even if its limit is zero, so setting one limit to zero does not shift the
    // later draws. The loop also fixes the order x, y, z.
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = random.range(-limits[axis], limits[axis]);
    }
    return vector;
}

/// `floor` is what the copies may be dropped on, in the space of the element's parent.
Assembly scatter(const Node& node, const Inherited& inherited, const Surface& floor) {
    constexpr float kDropHeight = 500.f;
    // The draws below come in a fixed order for each copy: child, colour, tint, position, spin,
    // size. Reordering them would rearrange existing scatters.
    Random random(node.get("seed", 0));
    const Vec3 area = node.get("area", Vec3(0.f));
    const Vec3 spacing = node.get("spacing", Vec3(0.f));
    const Vec3 spin = node.get("spin", Vec3(0.f));
    const Vec2 grow = node.get("grow", Vec2(1.f));
    const float tint = node.get("tint", 0.f);
    const auto colors = node.get("colors", std::vector<Color>());
    const bool pick = node.get("pick", false) && !node.children.empty();
    // Without `drop` the caster gets an empty surface, so its casts hit nothing and the copies
    // keep their height.
    const RayCaster caster(node.get("drop", false) ? floor : Surface());
    // The floor lies in the parent's space, but the copies get there only later, in arrange. The
    // start of each ray is therefore transformed here with the same three attributes.
    const Mat4 intoParent =
        composeMatrix(node.get("position", Vec3(0.f)), fromEuler(node.get("rotation", Vec3(0.f))),
                      node.get("scale", Vec3(1.f)));

    Assembly all;
    // Each pair of picked child and colour is built once and then copied: 3 children and 2 colours
    // need at most 6 builds, whatever the count. The pointers stay valid as keys because neither
    // list changes during the loop.
    std::map<std::pair<const Node*, const Color*>, Assembly> made;
    for (int index = 0, count = node.get<int>("count"); index < count; ++index) {
        const Node* picked = pick ? &random.pick(node.children) : nullptr;
        const Color* color = colors.empty() ? nullptr : &random.pick(colors);
        const auto [entry, isNew] = made.try_emplace({picked, color});
        Inherited own = inherited;
        if (color) own.look.color = *color;
        for (const Node& child : node.children) {
            if (isNew && (!picked || picked == &child)) addChild(entry->second, child, own);
        }

        // A copy, so that tint and placing leave the stored assembly as it was for the next use.
        Assembly copy = entry->second;
        // A tint of 0.1 gives factors from 0.9 to 1.1. Opacity is multiplied by 1 and stays.
        const float brightness = 1.f + random.range(-tint, tint);
        for (Triangle& triangle : copy.surface) {
            for (Corner& corner : triangle.corners) {
                corner.color *= Vec4(Vec3(brightness), 1.f);
            }
        }
        Vec3 position = spacing * static_cast<float>(index) + randomWithin(random, area * 0.5f);
        if (const auto hit = caster.cast(transformPoint(intoParent, position) + kUp * kDropHeight, -kUp,
                                         2.f * kDropHeight)) {
            // The ray starts 500 above the copy. A floor 2 above it is met at 498, which lifts it
            // by 2; one 3 below is met at 503, which lowers it by 3.
            position.y += kDropHeight - hit->distance;
        }
        const Quat rotation = fromEuler(randomWithin(random, spin));
        copy.place(position, rotation, Vec3(random.range(grow.x, grow.y)));
        all.add(copy);
    }
    return all;
}

void arrange(const Node& node, Assembly& assembly) {
    const Vec3 position = node.get("position", Vec3(0.f));
    Quat rotation = fromEuler(node.get("rotation", Vec3(0.f)));
    if (Vec3 aim; node.read("towards", aim))
        rotation = lookRotation(aim - position, node.get("up", kUp)) * rotation;
    assembly.place(position, rotation, node.get("scale", Vec3(1.f)));
    const Vec3 step = node.get("step", Vec3(0.f));
    const Vec3 turn = node.get("turn", Vec3(0.f));
    // The count includes the original: 4 copies with a step of 2 stand at 0, 2, 4 and 6. They are
    // taken after placing, so step and turn work in the parent's space.
    if (const int copies = node.get("copies", 1); copies > 1) {
        const Assembly original = assembly;
        for (int index = 1; index < copies; ++index) {
            Assembly copy = original;
            copy.place(step * static_cast<float>(index), fromEuler(turn * static_cast<float>(index)));
            assembly.add(copy);
        }
    }
    // Runs after the copies, so they are mirrored too, and a second axis also mirrors the first
    // image.
    for (const Axis axis : node.get("mirror", std::vector<Axis>())) {
        assembly.addMirrorImage(axis);
    }
}

// Every element fills an assembly of its own, so a change among its children reaches its shape and
// the children before it, but nothing outside. Merging comes before a Part is enclosed, and
// arranging comes last, so that it moves the finished whole.
Assembly build(const Node& node, const Inherited& fromParent, const Assembly& earlier) {
    const Inherited inherited = fromParent.overlaid(node);
    Assembly assembly;
    if (node.tag == "Scatter") {
        assembly = scatter(node, inherited, earlier.surface);
    } else {
        if (const ShapeMaker maker = findShape(node.tag)) {
            assembly.surface = makeShape(maker, node, inherited);
        } else if (node.tag != "Model" && node.tag != "Set" && node.tag != "Place" && node.tag != "Part") {
            node.fail("a model has no element <" + node.tag + ">");
        }
        for (const Node& child : node.children) {
            addChild(assembly, child, inherited);
        }
    }
    if (node.get("merge", false)) assembly.merge();
    if (node.tag == "Part") {
        assembly.enclose({.name = node.get("name"),
                          .position = node.get("pivot", Vec3(0.f)),
                          .rotation = fromEuler(node.get("axes", Vec3(0.f)))});
    }
    arrange(node, assembly);
    return assembly;
}

/// Puts each placed recipe into the tree, so that the fingerprint covers it.
void resolvePlaces(const Assets& assets, Node& node, int depth) {
    // The children are resolved before a placed recipe joins them, because that recipe is resolved
    // by the last call below, one level deeper.
    for (Node& child : node.children) {
        resolvePlaces(assets, child, depth);
    }
    if (node.tag != "Place") return;
    if (depth == kDeepestPlacing) node.fail("the recipe places itself");
    const std::string path = "models/" + node.get("src");
    if (!assets.find(path + ".xml")) node.fail("there is no recipe " + path);
    // Goes in front of the element's own children, so that changes written inside a Place find the
    // placed model already there.
    resolvePlaces(assets, *node.children.insert(node.children.begin(), loadMarkup(assets, path)), depth + 1);
}

Node readRecipe(const Assets& assets, std::string_view path) {
    Node recipe = loadMarkup(assets, path);
    resolvePlaces(assets, recipe, 0);
    return recipe;
}

/// Gives every part with meshes as many plain sections, each of the same material and empty so far.
void makeRoomForPlain(ModelPart& part) {
    part.plainMeshes.clear();
    for (const MeshData& section : part.meshes) {
        // Keeps the order of the full sections, so the two lists match index by index.
        part.plainMeshes.push_back({.material = section.material});
    }
    for (ModelPart& child : part.children) {
        makeRoomForPlain(child);
    }
}

/// The plainer tree lacks what its detail leaves out, but keeps the order of what is left.
void takePlain(ModelPart& full, ModelPart& plain, const Node& recipe) {
    for (MeshData& section : plain.meshes) {
        // Sections pair up by material, as the plainer build may have fewer of them. A full
        // section without a partner keeps its empty plain one.
        const auto same = std::ranges::find(full.plainMeshes, section.material, &MeshData::material);
        if (same == full.plainMeshes.end())
            recipe.fail("the plain part " + plain.name + " has the material " + section.material +
                        ", which the full one lacks");
        *same = std::move(section);
    }
    auto next = full.children.begin();
    for (ModelPart& child : plain.children) {
        // Searches onwards from the last match: with a, b, c in full and a, c in plain, b is
        // passed over and keeps empty plain sections.
        next = std::find_if(next, full.children.end(),
                            [&](const ModelPart& part) { return part.name == child.name; });
        if (next == full.children.end())
            recipe.fail("the plain model has a part " + child.name + " of its own");
        takePlain(*next++, child, recipe);
    }
}

/// With plain="D", every part also gets meshes made at detail D, for the cameras that ask for plain models.
std::string makeModel(const Assets& /*assets*/, const Node& recipe) {
    ModelPart model = build(recipe, {}, {}).weld();
    if (float detail = 1.f; recipe.read("plain", detail)) {
        // The plain detail takes the place of the starting 1, so it scales every `detail` in the
        // recipe and also decides what minDetail and maxDetail let through.
        ModelPart plain = build(recipe, {.detail = detail}, {}).weld();
        makeRoomForPlain(model);
        takePlain(model, plain, recipe);
    }
    return encodeModel(model);
}

}  // namespace

// The extern declaration in the header is what lets other files link to this const.
const RecipeKind kModelRecipes{"models", "Model", makeModel, readRecipe};

ModelPart loadModel(const Assets& assets, std::string_view name) {
    ModelPart model = decodeModel(loadBaked(assets, kModelRecipes, name));
    // Replaces whatever name the root part was baked with.
    model.name = name;
    return model;
}

}  // namespace brakmoor
