/*
 * Builds models from short XML recipes and measures the meshes that come out. The fixture writes a
 * recipe into a temporary folder and loads it through the same assets that hold baked files.
 * Shapes are judged by volume, area, normals and triangle counts, which catch holes, flipped faces
 * and lost pieces without fixing the exact vertices. The last test bakes a folder of recipes and
 * follows which of them are made anew.
 */
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/models/ModelRecipe.h"

namespace brakmoor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The sum of `measure(corner, areaNormal)` over the triangles.
template <class Measure>
float sumOver(const MeshData& mesh, Measure measure) {
    float sum = 0.f;
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto at = [&](int corner) { return mesh.vertices[mesh.indices[index + corner]]; };
        // Half the cross product of two edges is as long as the triangle's area and points to the
        // side it faces. The measure gets the first corner only.
        sum += measure(at(0),
                       glm::cross(at(1).position - at(0).position, at(2).position - at(0).position) * 0.5f);
    }
    return sum;
}

/// Taken about a point far off, so that any hole or overturned triangle shows.
float volumeOf(const MeshData& mesh) {
    return sumOver(mesh, [](const Vertex& corner, Vec3 area) {
        // A triangle and the far point span a signed tetrahedron. On a closed surface the offset
        // cancels out; a missing face of area 1 towards x would shift the sum by 7/3.
        return glm::dot(corner.position + Vec3(7, 11, 13), area) / 3.f;
    });
}

float areaOf(const MeshData& mesh) {
    return sumOver(mesh, [](const Vertex&, Vec3 area) { return glm::length(area); });
}

class ModelRecipeTest : public testing::Test {
protected:
    // The elements start on the second line of the file, which the test of error messages depends
    // on.
    void write(const std::string& name, const std::string& elements, const std::string& attributes = "") {
        ASSERT_TRUE(writeFile(sources.path() / "models" / (name + ".xml"),
                              "<Model" + attributes + ">\n" + elements + "</Model>"));
    }
    ModelPart make(const std::string& elements, const std::string& attributes = "") {
        write("test", elements, attributes);
        return loadModel(files, "test");
    }
    // The number stands for the state of the generator: under a new one even unchanged recipes are
    // made again.
    BakeReport bake(std::uint64_t generator) {
        return bakeAll(files, {&kModelRecipes, 1}, generated.path(), generator);
    }

    TemporaryFolder sources;
    TemporaryFolder generated;
    // Declared after the two folders, since its initializer needs their paths.
    Assets files{{sources.path(), generated.path()}};
};

TEST_F(ModelRecipeTest, SolidsAreClosedAndFaceOutwards) {
    // The expected volumes follow from geometry. The rounded box is a core cube of 1, six slabs of
    // 0.5, twelve quarter cylinders (2.36 together) and eight corners that form a ball (0.52),
    // 6.88 in total. The cone is a third of 3 times pi, and the pressed-in square takes 0.5 * 0.5
    // * 0.4 = 0.1 from 8. Negative scales and reversed ranges are there because they would turn
    // faces inside out.
    const std::pair<std::string, float> cases[] = {
        {R"(<Box size="1 2 3"/>)", 6.f},
        {R"(<Box size="2" round="0.5" segments="6"/>)", 6.88f},
        {R"(<Box size="1" position="2 0 0" mirror="x"/>)", 2.f},
        {R"(<Box size="1" copies="3" step="2 0 0" turn="0 30 0" scale="-1 1 2"/>)", 6.f},
        {R"(<Ellipsoid size="2 4 2" segments="48"/>)", 8.38f},
        {R"(<Cylinder radius="1" top="0" range="3 0" along="x" segments="48"/>)", kPi},
        {R"(<Lathe profile="1 0, 2 0, 2 1, 1 1" closed="true" segments="48"/>)", 3.f * kPi},
        {R"(<Extrude outline="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" along="x" range="1 -1"/>)", 6.f},
        {R"(<Extrude rect="0 0 2 2" along="y" range="0 1" bevel="0.01"/>)", 4.f},
        {R"(<Tube path="0 0 0, 0 3 0" radius="1" segments="48"/>)", 3.f * kPi},
        {R"(<Tube path="0 0 0, 4 0 0, 4 0 4" rect="-.1 -.1 .1 .1" detail="1"/>)", 0.273f},
        {R"(<Loft sections="2 0 2 2, 0 0 2 2" square="2" segments="48"/>)", 2.f * kPi},
        {R"(<Loft sections="0 0 1 2, 3 0 1 2" profile="0 0!, 1 0!, 0 1!"/>)", 3.f},
        {R"(<Box size="2"><slice along="x" every="0.5"/><taper range="-1 1" to="0 1 1"/></Box>)", 4.f},
        {R"(<Box size="2"><paint rect="0 0 .5 .5" range="0 9" raise="-0.4"/></Box>)", 7.9f},
    };
    for (const auto& [recipe, volume] : cases) {
        const ModelPart model = make(recipe);
        ASSERT_EQ(model.meshes.size(), 1u) << recipe;
        // The margin of 1.2 percent leaves room for round shapes being made of flat pieces, which
        // hold slightly less.
        EXPECT_NEAR(volumeOf(model.meshes[0]), volume, volume * 0.012f) << recipe;
        // Counts the triangles whose first corner has a normal pointing against the face; there
        // must be none.
        EXPECT_EQ(sumOver(model.meshes[0], [](const Vertex& corner,
                                              Vec3 area) { return glm::dot(corner.normal, area) < 0.f; }),
                  0.f)
            << recipe;
    }
}

TEST_F(ModelRecipeTest, CreasesStaySharpAndCurvesAreSmooth) {
    const ModelPart model = make(R"(<Cylinder radius="1" range="0 1"/>)");
    for (const Vertex& vertex : model.meshes[0].vertices) {
        // On a wall of radius 1 this is 1, and on a cap the normal's y is. A normal averaged over
        // the rim would give about 0.7 for both and fail.
        const float outwards = glm::dot(vertex.normal, Vec3(vertex.position.x, 0.f, vertex.position.z));
        EXPECT_NEAR(std::max(outwards, std::abs(vertex.normal.y)), 1.f, 1e-3f);
    }
}

TEST_F(ModelRecipeTest, TubesKeepTheirWidthWhereTheyTurnBack) {
    // A bar drawn out along x and back, as a letter's is.
    const ModelPart model =
        make(R"(<Tube path="0 0 0, 1 0 0, 0.5 0.02 0" radius="0.1" segments="4" ends="open"/>)");
    float low = 1.f;
    float high = -1.f;
    for (const Vertex& vertex : model.meshes.at(0).vertices) {
        // Looks only at the end where the path folds back on itself, where a plain mitre would
        // pinch or stretch the tube.
        if (vertex.position.x < 0.95f) continue;
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    // The full width is twice the radius.
    EXPECT_NEAR(high - low, 0.2f, 0.01f);
}

TEST_F(ModelRecipeTest, PaintAndCutFollowTheirOutlineExactly) {
    // Three cells over ten metres put no grid line on the outlines, so triangles have to be split
    // along them.
    const ModelPart model = make(R"(<Ground size="10 10" cells="3 3">
        <paint along="y" outline="1 0, 1 2, 2 2, 2 1, 3 1, 3 0" symmetric="true" material="glass"/>
        <cut along="y" rect="-4 -4 4 0.5" only="lit"/></Ground>)");
    ASSERT_EQ(model.meshes.size(), 2u);
    // The L-shaped outline covers 3, and 6 with its mirror image. The cut covers 8 * 4.5 = 36, but
    // 2 of that lies on the glass, which it must leave alone, so 34 go from the ground.
    EXPECT_NEAR(areaOf(model.meshes[0]), 100.f - 6.f - (36.f - 2.f), 1e-2f);
    EXPECT_EQ(model.meshes[1].material, "glass");
    EXPECT_NEAR(areaOf(model.meshes[1]), 6.f, 1e-3f);
}

TEST_F(ModelRecipeTest, PartsGetTheirOwnSpaceAndMirrorImages) {
    const ModelPart model = make(R"(<Part name="rightArm" pivot="1 0 0" axes="0 90 0" mirror="x">
        <Box size="0.2" position="2 0 0"/><Part name="rightHand" position="3 0 0"/></Part>)");
    ASSERT_EQ(model.children.size(), 2u);
    // The mirror image follows the part as written, and "right" becomes "left" in its name and in
    // those of its children.
    const ModelPart& arm = model.children[1];
    EXPECT_EQ(arm.name, "leftArm");
    EXPECT_EQ(arm.children.at(0).name, "leftHand");
    EXPECT_LT(glm::distance(arm.rotation * kForward, -kRight), 1e-4f);
    // The recipe places the hand in the model's space, at x = 3. Seen from the pivot at 1 it is 2
    // away, along the part's own forward axis.
    EXPECT_LT(glm::distance(arm.children[0].position, Vec3(0, 0, 2)), 1e-4f);
    // The box's middle is at 1, and its corners lie 0.17 from it.
    EXPECT_LT(glm::distance(arm.meshes.at(0).vertices[0].position, Vec3(0, 0, 1)), 0.2f);
}

TEST_F(ModelRecipeTest, APlainModelMatchesTheFullOneSectionForSection) {
    const std::string parts = R"(<Part name="body"><Ellipsoid size="1" segments="24"/>
        <Box size="0.2" material="glass" minDetail="0.6"/></Part>
        <Part name="badge" minDetail="0.6"><Box size="0.1"/></Part>
        <Part name="wheel"><Cylinder radius="0.3" range="0 0.1" segments="24"/></Part>)";
    // Without the plain attribute no second set of meshes is made.
    EXPECT_TRUE(make(parts).children.at(0).plainMeshes.empty());

    const ModelPart model = make(parts, R"( plain="0.5")");
    ASSERT_EQ(model.children.size(), 3u);
    for (const ModelPart& part : model.children) {
        // Sections are paired by index, so one that has nothing to show in the plain model keeps
        // its place as an empty mesh.
        ASSERT_EQ(part.plainMeshes.size(), part.meshes.size()) << part.name;
        for (std::size_t section = 0; section < part.meshes.size(); ++section) {
            EXPECT_EQ(part.plainMeshes[section].material, part.meshes[section].material) << part.name;
        }
    }
    const auto triangles = [](const MeshData& mesh) { return mesh.indices.size() / 3; };
    const ModelPart& body = model.children[0];
    EXPECT_LT(triangles(body.plainMeshes.at(0)), triangles(body.meshes.at(0)));
    EXPECT_GT(triangles(body.plainMeshes.at(0)), 0u);
    // The glass needs a detail of 0.6 and the plain model is made at 0.5, so its section is there
    // without triangles.
    EXPECT_EQ(triangles(body.plainMeshes.at(1)), 0u);
    EXPECT_EQ(triangles(model.children[1].plainMeshes.at(0)), 0u);
    EXPECT_LT(triangles(model.children[2].plainMeshes.at(0)), triangles(model.children[2].meshes.at(0)));

    // The other way round cannot be paired: a material or part that exists only in the plain model
    // is refused, and the message names it.
    EXPECT_THAT(
        [&] {
            make(R"(<Box size="1"/><Box size="1" material="glass" maxDetail="0.5"/>)", R"( plain="0.5")");
        },
        ThrowsMessage<LoadError>(HasSubstr("glass")));
    EXPECT_THAT(
        [&] {
            make(R"(<Part name="near" minDetail="1"/><Part name="far" maxDetail="0.5"/>)", R"( plain="0.5")");
        },
        ThrowsMessage<LoadError>(HasSubstr("far")));
}

TEST_F(ModelRecipeTest, SimplifyingKeepsTheBulkAndGivingKeepsThePlace) {
    const ModelPart model = make(R"(<Part name="top" pivot="0 5 0"/><Box size="1" position="0 4 0"/>
        <Ellipsoid size="2" segments="64"><simplify cell="0.3"/></Ellipsoid><give to="top" along="y" range="2 9"/>)");
    EXPECT_LT(model.meshes.at(0).indices.size() / 3, 500u);
    EXPECT_NEAR(areaOf(model.meshes[0]), 4.f * kPi, 0.6f);
    // The box spans 3.5 to 4.5 in height, so it falls in the range and is given away. Its
    // coordinates then count from the pivot at 5, which puts its corners at -0.5 and -1.5.
    EXPECT_NEAR(model.children.at(0).meshes.at(0).vertices[0].position.y, -1.f, 0.51f);
}

TEST_F(ModelRecipeTest, GivingWhatFacesAwayHandsOverOnlyWhatEveryEyeSeesFromBehindItsPlane) {
    // The faces of a unit box lie half a metre from its middle, so those to the sides are given only with a
    // margin under that; from inside, every face is seen from behind.
    const struct {
        const char* eyes;
        float margin;
        std::size_t given;
    } cases[] = {
        {"0 0 -3", 0.45f, 10}, {"0 0 -3", 0.55f, 2}, {"0 0 -3, 0 0 3", 0.45f, 8}, {"0 0 0", 0.f, 12}};
    // From an eye at z = -3 the back of the box is 3.5 behind its plane's front and the four sides
    // are 0.5, so a margin of 0.45 gives 5 faces, or 10 triangles, and 0.55 only the back. With a
    // second eye opposite, the front and the back are each seen by one, and the sides alone are
    // given.
    for (const auto& [eyes, margin, given] : cases) {
        const ModelPart model = make(fmt::format(R"(<Part name="hidden"/><Box size="1"/>
            <give to="hidden" facingAwayFrom="{}" margin="{}"/>)",
                                                 eyes, margin));
        // When everything is given away the model has no mesh left at all.
        const std::size_t kept = model.meshes.empty() ? 0 : model.meshes[0].indices.size() / 3;
        const ModelPart& hidden = model.children.at(0);
        EXPECT_EQ(hidden.meshes.empty() ? 0 : hidden.meshes[0].indices.size() / 3, given)
            << eyes << " " << margin;
        EXPECT_EQ(kept + given, 12u) << eyes << " " << margin;
    }
}

TEST_F(ModelRecipeTest, AChangeWithinAPartChangesOnlyWhatWasGivenToIt) {
    const auto trianglesOf = [](const ModelPart& part) {
        return part.meshes.empty() ? std::size_t{0} : part.meshes[0].indices.size() / 3;
    };
    const ModelPart model = make(R"(<Part name="hidden"/><Ellipsoid size="1" segments="16"/>
        <Ellipsoid size="1" segments="16" position="0 5 0"/><give to="hidden" along="y" range="4 9"/>
        <simplify within="hidden" cell="0.4"/>)");
    const ModelPart plain = make(R"(<Ellipsoid size="1" segments="16"/>)");
    // The ball that stayed must match one that was never near a simplify step.
    EXPECT_EQ(trianglesOf(model), trianglesOf(plain));
    // The second ball lies wholly within the given range, so the hidden part holds it alone.
    EXPECT_LT(trianglesOf(model.children.at(0)), trianglesOf(plain) / 4);
    EXPECT_GT(trianglesOf(model.children.at(0)), 0u);
}

TEST_F(ModelRecipeTest, SimplifyingWithACreaseShadesWhatIsLeftSmoothly) {
    // Without one, the corners that meet in a cell keep the normals of where they came from.
    const auto shadingOf = [&](const std::string& crease) {
        const MeshData mesh =
            make(R"(<Ellipsoid size="2" segments="64"><simplify cell="0.3" )" + crease + "/></Ellipsoid>")
                .meshes.at(0);
        // Holds the first normal met at a position. try_emplace leaves an existing entry alone, so
        // later corners there are compared with the first.
        std::map<std::array<float, 3>, Vec3> normalAt;
        float widestSpread = 0.f;
        float leastOutwards = 1.f;
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 first =
                normalAt.try_emplace({vertex.position.x, vertex.position.y, vertex.position.z}, vertex.normal)
                    .first->second;
            widestSpread = std::max(widestSpread, glm::distance(first, vertex.normal));
            // The ball is centred on the origin, so a corner's direction from there is the ideal
            // normal.
            leastOutwards = std::min(leastOutwards, glm::dot(vertex.normal, glm::normalize(vertex.position)));
        }
        return std::pair(widestSpread, leastOutwards);
    };
    EXPECT_GT(shadingOf("").first, 0.05f);
    // At 180 degrees no edge counts as sharp, so corners in one place share a single normal.
    const auto [widestSpread, leastOutwards] = shadingOf(R"(crease="180")");
    EXPECT_LT(widestSpread, 1e-3f);
    EXPECT_GT(leastOutwards, 0.7f);
}

TEST_F(ModelRecipeTest, SimplifyingApartWeldsNoNeighboursAndLeavesThinPiecesWhole) {
    // A dense ball, a red box that reaches into its cells and a green pole; the areas are told apart by
    // colour.
    const auto made = [&](const std::string& change) {
        const MeshData mesh = make(R"(<Set><Ellipsoid size="2" segments="64"/>
            <Box size="0.4" position="1.15 0 0" color="#ff0000"/>
            <Cylinder radius="0.05" range="0 3" segments="16" position="0 0 2" color="#00ff00"/>)" +
                                   change + "</Set>")
                                  .meshes.at(0);
        std::array<float, 3> areas{};
        sumOver(mesh, [&](const Vertex& corner, Vec3 area) {
            // The uncoloured ball is light in red and green and falls to 0, the red box has little
            // green and goes to 1, and the green pole has little red and goes to 2.
            areas[corner.color[0] < 128 ? 2 : corner.color[1] < 128 ? 1 : 0] += glm::length(area);
            // The walk is used only to fill the areas, so the sum itself is left at nothing.
            return 0.f;
        });
        return std::pair(mesh.indices.size() / 3, areas);
    };
    const auto [dense, whole] = made("");
    const auto [triangles, areas] = made(R"(<simplify cell="0.15" whole="0.3"/>)");
    // Shows that the ball really was thinned out, as the areas alone would also match if nothing
    // had been done.
    EXPECT_LT(triangles, dense / 2);
    EXPECT_NEAR(areas[0], whole[0], 0.3f);
    EXPECT_NEAR(areas[1], whole[1], 1e-4f);
    EXPECT_NEAR(areas[2], whole[2], 1e-4f);
    // All in one grid, the box is pulled into the ball and the pole falls in on itself.
    const auto welded = made(R"(<simplify cell="0.15"/>)").second;
    EXPECT_GT(std::abs(welded[1] - whole[1]), 0.01f);
    EXPECT_LT(welded[2], whole[2] * 0.5f);
}

TEST_F(ModelRecipeTest, ScatteredThingsStandOnTheGround) {
    // The shift of 3 comes before the drop: on this slope of one half, trees dropped first would
    // end up 1.5 off the ground.
    const ModelPart model = make(R"(<Ground size="20 20" profile="-10 -5, 10 5"/>
        <Scatter count="5" area="8 0 8" position="3 0 0" drop="true"><Part name="tree"/></Scatter>)");
    ASSERT_EQ(model.children.size(), 5u);
    EXPECT_NE(model.children[0].position, model.children[1].position);
    for (const ModelPart& tree : model.children) {
        EXPECT_NEAR(tree.position.y, tree.position.x * 0.5f, 1e-3f);
    }
}

TEST_F(ModelRecipeTest, ACardsCornersCarryTheirWayFromItsAxisAsTheyAreScaledAndTurned) {
    // A cone's outline, grown twice and turned a quarter, then moved: the shader needs the axis and the
    // offsets.
    const MeshData mesh =
        make(R"(<Card profile="1 0, 0.5 1, 0 2" scale="2" rotation="0 90 0" position="5 0 3"/>)")
            .meshes.at(0);
    // A quad from the first to the second profile point and a single triangle at the tip make
    // three triangles.
    EXPECT_EQ(mesh.indices.size(), 9u);
    for (const Vertex& corner : mesh.vertices) {
        // The normal holds the way from the axis to the corner, so taking it away leads back to
        // the axis, moved to x = 5, z = 3.
        const Vec3 axis = corner.position - corner.normal;
        EXPECT_LT(glm::distance(Vec2(axis.x, axis.z), Vec2(5, 3)), 1e-4f);
        EXPECT_NEAR(corner.normal.y, 0.f, 1e-5f);
        // Doubled, the radius shrinks from 2 at the foot to 0 at height 4, which is 2 minus half
        // the height.
        EXPECT_NEAR(glm::length(corner.normal), 2.f - axis.y * 0.5f, 1e-4f) << "at the height " << axis.y;
    }
}

TEST_F(ModelRecipeTest, OcclusionDarkensOnlyWhatIsCovered) {
    const ModelPart model = make(R"(<Ground size="20 20" cells="2 2" material="floor"/>
        <Box size="4 0.2 4" position="0 0.3 0"/><occlusion reach="2"/>)");
    for (const Vertex& vertex : model.meshes[0].vertices) {
        // Two cells a side give corners at -10, 0 and 10, so only the middle one lies under the
        // box, whose underside is 0.2 above it. The outer ones are far beyond the reach of 2.
        EXPECT_NEAR(vertex.surface[0], vertex.position == Vec3(0.f) ? 0 : 255, 20);
    }
}

TEST_F(ModelRecipeTest, FaultsNameTheLine) {
    // Beside unknown elements and attributes, these include a point with two numbers, a recipe
    // that places itself and one that does not exist.
    for (const char* recipe :
         {"<Blob/>", R"(<Box size="1" colour="#ffffff"/>)", R"(<Tube path="0 0 0, 1 1"/>)",
          R"(<Place src="test"/>)", R"(<Place src="nothing"/>)", "<Panel/>"}) {
        EXPECT_THAT([&] { make(recipe); }, ThrowsMessage<LoadError>(HasSubstr("test.xml:2"))) << recipe;
    }
}

TEST_F(ModelRecipeTest, BakingRedoesOnlyWhatChangedAndStaleFilesAreIgnored) {
    write("stone", R"(<Box size="1"/>)");
    write("wall", R"(<Place src="stone"/>)");
    write("post", R"(<Box size="1"/>)");
    EXPECT_EQ(bake(1).made, 3);
    EXPECT_EQ(bake(1).made, 0);
    EXPECT_NEAR(volumeOf(loadModel(files, "wall").meshes.at(0)), 1.f, 1e-3f);

    write("stone", R"(<Box size="2"/>)");
    // No bake has run since the change, so the baked wall is out of date and the model must come
    // from the recipes: an edge of 2 gives 8.
    EXPECT_NEAR(volumeOf(loadModel(files, "wall").meshes.at(0)), 8.f, 1e-3f);
    // The wall is made again along with the stone it places, though its own file is unchanged. The
    // post is left alone.
    EXPECT_EQ(bake(1).made, 2);

    write("post", "<Blob/>");
    const BakeReport report = bake(2);
    // The new generator number makes everything due. The stone and the wall succeed, and the
    // faulty post is reported without stopping them.
    EXPECT_EQ(report.made, 2);
    EXPECT_EQ(report.errors.size(), 1u);
}

}  // namespace
}  // namespace brakmoor
