#include <functional>

#include "platform/models/ModelRecipe.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

using TrafficModelsTest = EngineTest;

void forEachTrafficVertex(const ModelPart& part, const std::function<void(const Vertex&)>& visit) {
    for (const MeshData& mesh : part.meshes) {
        if (mesh.material != "traffic") continue;
        for (const Vertex& vertex : mesh.vertices)
            visit(vertex);
    }
    for (const ModelPart& child : part.children)
        forEachTrafficVertex(child, visit);
}

// The traffic shader paints what has u = 1 and melts what has v = 1 into the plate afar, so any other
// coordinate on a vehicle would tint or fade it; and a plate whose marks lost their v would shimmer.
TEST_F(TrafficModelsTest, OnlyThePlatesMarksFadeAfar) {
    int models = 0;
    for (const std::string& kind : assets().list("models/traffic", ".xml")) {
        const std::string name = "traffic/" + kind;
        SCOPED_TRACE(name);
        int marks = 0;
        forEachTrafficVertex(loadModel(assets(), name), [&](const Vertex& vertex) {
            EXPECT_TRUE(vertex.uv.y == 0.f || vertex.uv.y == 1.f) << vertex.uv.y;
            if (vertex.uv.y != 1.f) return;
            ++marks;
            EXPECT_EQ(vertex.uv.x, 0.f);
            // Dark or blue ink, never the paint or the plate itself.
            EXPECT_LT(vertex.color[0], 128);
        });
        EXPECT_GT(marks, 0);
        ++models;
    }
    EXPECT_GE(models, 10);
}

}  // namespace
}  // namespace brakmoor
