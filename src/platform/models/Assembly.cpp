/*
 * Joins, moves and mirrors assemblies, and finally turns one into a tree of welded parts.
 * Triangles and parts refer to parts by their index in the list, so whatever joins or regroups
 * them must renumber both. Until weld, all positions and rotations are in the one space of the
 * assembly; weldPart then makes them relative to the parent.
 */
#include "platform/models/Assembly.h"

#include <cstring>
#include <span>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace brakmoor {
namespace {

// The clamp keeps values from wrapping round in a byte, and the added half rounds to the nearest:
// 0.5 gives 128, 1 gives 255.
std::array<std::uint8_t, 4> toBytes(Vec4 values) {
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(values, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

/// Equal for vertices that differ only by rounding.
using VertexKey = std::array<std::int32_t, 10>;

// Positions count in steps of 0.0001, so x = 1.00001 and x = 1.00003 both become 10000. Colour and
// surface are bytes already and are packed whole into the last two numbers.
VertexKey keyOf(const Vertex& vertex) {
    const glm::ivec3 position(glm::round(vertex.position * 1e4f));
    const glm::ivec3 normal(glm::round(vertex.normal * 64.f));
    const glm::ivec2 uv(glm::round(vertex.uv * 4096.f));
    VertexKey key{position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y};
    std::memcpy(&key[8], vertex.color.data(), sizeof vertex.color);
    std::memcpy(&key[9], vertex.surface.data(), sizeof vertex.surface);
    return key;
}

struct KeyHash {
    std::size_t operator()(const VertexKey& key) const {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
    }
};

std::vector<MeshData> weldMeshes(const Surface& surface) {
    std::vector<MeshData> meshes;
    // Runs parallel to meshes: for each mesh, the index of the vertex that first had a key.
    std::vector<std::unordered_map<VertexKey, std::uint32_t, KeyHash>> numbers;
    for (const Triangle& triangle : surface) {
        const std::size_t index =
            std::ranges::find(meshes, triangle.material, &MeshData::material) - meshes.begin();
        if (index == meshes.size()) {
            meshes.push_back({std::string(triangle.material)});
            numbers.emplace_back();
        }
        MeshData& mesh = meshes[index];
        for (const Corner& corner : triangle.corners) {
            // A card's corners carry their offset from its axis where others carry their normal.
            const Vec3 normal = corner.onCard ? corner.offset : directionOf(corner.normal);
            const Vertex vertex{corner.position, normal, corner.uv, toBytes(corner.color),
                                toBytes(corner.surface)};
            // The size before the push is the index that a new vertex will get; a known key keeps
            // its old one.
            const auto [entry, isNew] = numbers[index].try_emplace(keyOf(vertex), mesh.vertices.size());
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }
    return meshes;
}

ModelPart weldPart(const Assembly& assembly, int number, const Assembly::Part& frame) {
    Surface own;
    std::ranges::copy_if(assembly.surface, std::back_inserter(own),
                         [&](const Triangle& triangle) { return triangle.part == number; });
    // Takes the triangles from the assembly's space into that of the part.
    transform(own, glm::inverse(composeMatrix(frame.position, frame.rotation, Vec3(1.f))));

    ModelPart welded{.name = frame.name, .meshes = weldMeshes(own)};
    const Quat intoFrame = glm::conjugate(frame.rotation);
    for (int index = 0; index < std::ssize(assembly.parts); ++index) {
        const Assembly::Part& part = assembly.parts[index];
        if (part.parent != number) continue;
        ModelPart& child = welded.children.emplace_back(weldPart(assembly, index, part));
        // Both frames are in the assembly's space, so the child is expressed in its parent's: with
        // an unturned parent at x = 2, a child at x = 5 lands at 3.
        child.position = intoFrame * (part.position - frame.position);
        child.rotation = intoFrame * part.rotation;
    }
    return welded;
}

/// Gives every part number in the assembly its new value.
template <class Renumber>
void renumber(std::span<Triangle> triangles, std::span<Assembly::Part> parts, Renumber newNumber) {
    for (Triangle& triangle : triangles) {
        triangle.part = newNumber(triangle.part);
    }
    for (Assembly::Part& part : parts) {
        part.parent = newNumber(part.parent);
    }
}

}  // namespace

void Assembly::add(const Assembly& other) {
    const int shift = static_cast<int>(parts.size());
    surface.insert(surface.end(), other.surface.begin(), other.surface.end());
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    // Touches just the newly added ends of both lists. With three parts here already, the other's
    // part 0 becomes 3, while what had no part still has none.
    renumber(std::span(surface).last(other.surface.size()), std::span(parts).last(other.parts.size()),
             [&](int number) { return number == Triangle::kNoPart ? number : number + shift; });
}

void Assembly::enclose(Part part) {
    const int enclosing = static_cast<int>(parts.size());
    // Must come before the push, or the new part would become its own parent and weld would never
    // reach it. Parts that already have a parent keep it.
    renumber(surface, parts, [&](int number) { return number == Triangle::kNoPart ? enclosing : number; });
    parts.push_back(std::move(part));
}

void Assembly::merge() {
    parts.clear();
    renumber(surface, parts, [](int) { return Triangle::kNoPart; });
}

void Assembly::place(Vec3 position, Quat rotation, Vec3 scale) {
    transform(surface, composeMatrix(position, rotation, scale));
    // A mirror turns a rotation's axis the other way round.
    const Vec3 signs = glm::sign(scale) * glm::sign(scale.x * scale.y * scale.z);
    for (Part& part : parts) {
        part.position = position + rotation * (part.position * scale);
        const Quat own = part.rotation;
        part.rotation = rotation * Quat(own.w, Vec3(own.x, own.y, own.z) * signs);
    }
}

void Assembly::addMirrorImage(Axis axis) {
    // A copy, because add inserts from the other's lists and must not be given this assembly
    // itself.
    Assembly image = *this;
    image.place(Vec3(0.f), kNoRotation, inSpace(axis, Vec2(1.f), -1.f));
    // Names change from right to left, not the other way, and a name with neither word occurs
    // twice afterwards.
    for (Part& part : image.parts) {
        part.name = replaceAll(replaceAll(part.name, "right", "left"), "Right", "Left");
    }
    add(image);
}

ModelPart Assembly::weld() const {
    // The outermost part holds the triangles that belong to none, in a frame that leaves them
    // where they are.
    return weldPart(*this, Triangle::kNoPart, {});
}

}  // namespace brakmoor
