/*
 * Finds the nearest triangle that a ray meets, with a tree of bounding boxes to skip most of them.
 * The constructor collects the opaque faces and sorts them in place into nested ranges. The tree
 * lies flat in one list, parents before children, and each branch knows where its subtree ends, so
 * casting is a single loop without a stack.
 */
#include "platform/models/RayCaster.h"

namespace brakmoor {
namespace {

constexpr int kFacesPerLeaf = 4;

}  // namespace

RayCaster::RayCaster(const Surface& surface) {
    for (const Triangle& triangle : surface) {
        // One corner below full opacity is enough to let rays pass through the whole triangle.
        if (std::ranges::any_of(triangle.corners, [](const Corner& corner) { return corner.color.a < 1.f; }))
            continue;
        const Vec3 corner = triangle.corners[0].position;
        faces_.push_back(
            {corner, triangle.corners[1].position - corner, triangle.corners[2].position - corner});
    }
    // Without faces there is no branch, and every cast comes back empty.
    if (!faces_.empty()) addBranch(0, static_cast<int>(faces_.size()));
}

void RayCaster::addBranch(int firstFace, int faceCount) {
    const auto middleOf = [](const Face& face) {
        return face.corner + (face.firstEdge + face.secondEdge) * (1.f / 3.f);
    };
    const auto first = faces_.begin() + firstFace;
    const auto end = first + faceCount;
    Bounds bounds;
    Bounds middles;
    for (auto face = first; face != end; ++face) {
        bounds.include(face->corner);
        bounds.include(face->corner + face->firstEdge);
        bounds.include(face->corner + face->secondEdge);
        middles.include(middleOf(*face));
    }
    // Kept as an index, since the recursive calls append to the list and could leave a reference
    // dangling.
    const std::size_t index = branches_.size();
    branches_.push_back({bounds, firstFace, faceCount});
    if (faceCount > kFacesPerLeaf) {
        const Vec3 size = middles.size();
        // Splits along the axis on which the middles of the faces spread widest.
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        const int half = faceCount / 2;
        // Halves by count and not by place, so the recursion ends even if all middles coincide.
        std::ranges::nth_element(first, first + half, end, {},
                                 [&](const Face& face) { return middleOf(face)[axis]; });
        // An inner branch holds no faces itself, so cast goes straight on to its children.
        branches_[index].faceCount = 0;
        addBranch(firstFace, half);
        addBranch(firstFace + half, faceCount - half);
    }
    // The first branch after the subtree. Ten faces give seven branches: the root skips to 7, its
    // first half at 1 skips to 4, where the second half begins.
    branches_[index].skip = static_cast<int>(branches_.size());
}

std::optional<RayCaster::Hit> RayCaster::meet(const Face& face, Vec3 origin, Vec3 direction) {
    const Vec3 across = glm::cross(direction, face.secondEdge);
    const float determinant = glm::dot(face.firstEdge, across);
    // Zero when the ray runs parallel to the face or the face has no area.
    if (determinant == 0.f) return std::nullopt;
    const Vec3 offset = origin - face.corner;
    const float first = glm::dot(offset, across) / determinant;
    if (first < 0.f || first > 1.f) return std::nullopt;
    const Vec3 upright = glm::cross(offset, face.firstEdge);
    const float second = glm::dot(direction, upright) / determinant;
    if (second < 0.f || first + second > 1.f) return std::nullopt;
    // The distance counts in lengths of `direction` and may be negative; cast sorts that out. The
    // flag is true when the ray runs the same way as firstEdge × secondEdge.
    return Hit{glm::dot(face.secondEdge, upright) / determinant, determinant < 0.f};
}

std::optional<RayCaster::Hit> RayCaster::cast(Vec3 origin, Vec3 direction, float reach) const {
    // The nudge keeps a ray along an axis from multiplying zero by infinity.
    const Vec3 inverse = 1.f / (direction + 1e-20f);
    std::optional<Hit> nearest;
    for (int index = 0; index < std::ssize(branches_);) {
        const Branch& branch = branches_[index];
        const Vec3 toMin = (branch.bounds.min - origin) * inverse;
        const Vec3 toMax = (branch.bounds.max - origin) * inverse;
        const Vec3 enter = glm::min(toMin, toMax);
        const Vec3 leave = glm::max(toMin, toMax);
        // The ray is inside the box from the last entry to the first exit, clamped to 0 and the
        // reach. A ray that starts within the box therefore passes.
        if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.f)) >
            std::min(std::min(leave.x, leave.y), std::min(leave.z, reach))) {
            index = branch.skip;
            continue;
        }
        for (int face = branch.firstFace; face < branch.firstFace + branch.faceCount; ++face) {
            const auto hit = meet(faces_[face], origin, direction);
            if (hit && hit->distance > 0.f && hit->distance < reach) {
                nearest = hit;
                // Shortening the reach makes each later hit nearer than the last and rules out
                // boxes that lie farther away.
                reach = hit->distance;
            }
        }
        // The next entry is the first child of an inner branch or, after a leaf, the same one its
        // skip names.
        ++index;
    }
    return nearest;
}

}  // namespace brakmoor
