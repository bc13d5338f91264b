/*
 * Checks scene geometry, drawing, ray casts, particles and sprites without reading back a window.
 * Drawing is judged by the triangles and draw calls of a freshly built Frame, solids by their
 * volume, and rays by the point they hit. Time passes only through Advance, so particle counts can
 * be worked out exactly.
 */
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/render/models/Polyhedron.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public EngineTest {
protected:
    static FrameCounts Count() {
        Frame frame;
        frame.Build();
        return frame.Counts();
    }
};

TEST_F(SceneTest, EveryKindOfShapeIsClosedAndFacesOutwards) {
    const std::vector<Vector2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Expected volumes follow from a size of 1 where none is given: a sphere is pi / 6 = 0.524, a
    // cylinder pi / 4 = 0.785 and a cone pi / 12 = 0.262. The L has an area of 3 and a depth of 1.
    const std::vector<std::pair<Shape, float>> volumes = {
        {{.is = ShapeKind::Box, .size = {1, 2, 3}}, 6},
        {{.is = ShapeKind::Box, .bevel = 0.1f}, 0.975f},
        {{.is = ShapeKind::Sphere, .sides = 32}, 0.524f},
        {{.is = ShapeKind::Dome, .sides = 32}, 0.524f},
        {{.is = ShapeKind::Cylinder, .sides = 32}, 0.785f},
        {{.is = ShapeKind::Cone, .sides = 32}, 0.262f},
        {{.is = ShapeKind::Ring, .size = {1, 0.2f, 1}, .sides = 32}, 0.071f},
        {{.is = ShapeKind::Prism, .points = clockwiseL}, 3},
        {{.is = ShapeKind::Star, .taper = 0.5f, .sides = 5}, 0.367f}};
    for (const auto& [shape, expected] : volumes) {
        Polyhedron solid = Polyhedron::Of(shape, Fineness::CloseUp);
        // Mirrored and moved off the origin, where a hole or a face turned inwards would change the sum.
        solid.Transform({{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}});
        float volume = 0;
        for (std::size_t face = 0; face < solid.faces.size(); ++face)
            for (const auto& [a, b, c] : solid.Triangulate(face)) {
                const auto corner = [&](int place) { return solid.corners[solid.faces[face][place]]; };
                // Adds the signed volume of the tetrahedron from the origin to each triangle; over
                // a closed surface facing outwards these add up to the volume. If mirroring left
                // the winding as it was, the first box would come out as -6.
                volume += glm::dot(corner(a), glm::cross(corner(b), corner(c))) / 6;
                // In a concave face such as the L, a triangle turned the wrong way could cancel
                // out in the sum, so each one is also held to its face's direction.
                EXPECT_GE(glm::dot(glm::cross(corner(b) - corner(a), corner(c) - corner(a)), solid.AreaNormal(face)),
                          0);
            }
        // The tolerance leaves room for flat sides: a circle of 32 sides has about 0.6 percent
        // less area than a true one.
        EXPECT_NEAR(volume, expected, expected * 0.02f) << EnumName(shape.is);
    }
}

TEST_F(SceneTest, ModelsOfAnyColourShareTheirDrawCallsAndOnlyWhatShowsIsDrawn) {
    Spawn("{position: [0, 0, -10], Camera: {Orthographic: true, Layers: Default}}");
    Spawn("ModelRenderer: [{is: box}]");
    Spawn("ModelRenderer: {Model: [{is: box}], Color: own, Desaturate: 1, Flash: white}");
    // Each shows one face and four edges.
    EXPECT_EQ(Count().triangles, 2 * (2 + 4 * 2));
    EXPECT_EQ(Count().drawCalls, 2);

    for (const char* unseen :
         {"{scale: [1, 0, 1], ModelRenderer: [{is: box}]}", "{position: [30, 0, 0], ModelRenderer: [{is: box}]}",
          "{layer: UI, ModelRenderer: [{is: box}]}", "ModelRenderer: {Model: [{is: box}], Color: [1, 1, 1, -1]}",
          "ModelRenderer: [{is: box, stages: [1, 3]}, {is: box, tile: [1, 0]}, {is: prism}]",
          "{scale: 0, SpriteRenderer: {Sprite: Icons/Coin}}"}) {
        // What is spawned stays in the scene, so the count has to hold at 20 with all the earlier
        // unseen objects still there.
        Spawn(unseen);
        EXPECT_EQ(Count().triangles, 20) << unseen;
    }
}

TEST_F(SceneTest, AModelThatStoodStillIsRepaintedWhenItChanges) {
    Spawn("{position: [0, 0, -10], Camera: {Orthographic: true}}");
    GameObject& model = Spawn("ModelRenderer: [{is: box, line: 0}, {is: box, line: 0, stages: [1, 3]}]");
    // Without lines a box shows only its front face, two triangles, and the second box waits for
    // its stage. Counting several frames lets the model stand still before it changes, and again
    // afterwards.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Count().triangles, 2);
    ModelRenderer::SetAll(model, &ModelRenderer::m_Stage, 2);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Count().triangles, 4);
}

TEST_F(SceneTest, ARayThroughAPointsPixelHitsThatPoint) {
    Spawn("{layer: InputPlane, BoxCollider: [20, 0, 20]}");
    Screen::SetSize({400, 1000});
    for (const char* orthographic : {"true", "false"}) {
        GameObject& object = Spawn(
            fmt::format("{{position: [0, 9, 5], rotation: [60, 180, 0], Camera: {{Orthographic: {}, MinAspect: 1}}}}",
                        orthographic));
        const Vector3 point(2, 0, -1);
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        // The camera is turned by 180 degrees, so positive x falls in the left half. It looks at
        // the ground near z = -0.2, so z = -1 is farther off and lies in the upper half, with y
        // counted from the bottom.
        EXPECT_LT(pixel.x, 200);
        EXPECT_GT(pixel.y, 500);
        const auto hit = Raycast(Camera::Main()->ScreenPointToRay(pixel), 200, LayerMask::Of({"InputPlane"}));
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->point, point), 0.01f);
        // The next round asks for Camera::Main again, so this camera must be gone by then.
        DestroyImmediate(&object);
    }
}

TEST_F(SceneTest, ARayHitsTheNearestBoxOnItsLayersWithinReach) {
    Spawn("{layer: Cell, BoxCollider: [1, 0, 1]}");
    GameObject& block = Spawn("{layer: Player0_Blocks, scale: 2, BoxCollider: {Centre: [0, 0.5, 0]}}");
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    const LayerMask both = LayerMask::Of({"Cell", "Player0_Blocks"});
    // Scaled by 2 about its origin, the block spans heights 0 to 2 and hides the flat cell at 0.
    // Its top is 8 below the ray's start, which is why a reach of 7 finds nothing.
    EXPECT_FLOAT_EQ(Raycast(down, 200, both).value().point.y, 2);
    EXPECT_FLOAT_EQ(Raycast(down, 200, LayerMask::Of({"Cell"})).value().point.y, 0);
    EXPECT_FALSE(Raycast(down, 7, both));
    EXPECT_FALSE(Raycast({{3, 10, 0}, {0, -1, 0}}, 200, both));
    block.SetLocalScale(Vector3(0));
    EXPECT_FLOAT_EQ(Raycast(down, 200, both).value().point.y, 0);
}

TEST_F(SceneTest, ParticlesBurstThenFlowAndOutliveAStop) {
    auto& system = *Spawn("ParticleSystem: {Burst: 5, Rate: 10, Lifetime: 2}").GetComponent<ParticleSystem>();
    Advance(1.05f);
    // Five from the burst and ten from 1.05 seconds at 10 a second; the extra 0.05 keeps the tenth
    // clear of the boundary.
    EXPECT_EQ(system.ParticleCount(), 15);
    system.Stop();
    system.m_PlaybackSpeed = 0;
    // Three seconds exceed the lifetime of 2, so the particles survive only because a playback
    // speed of 0 halts their ageing.
    Advance(3);
    EXPECT_EQ(system.ParticleCount(), 15);
    system.m_PlaybackSpeed = 1;
    Advance(2.1f);
    // After 2.1 seconds even the youngest particle has outlived its 2, and a stopped system with
    // none left no longer plays.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(SceneTest, AGrowingSpriteIsDrawnOnlyAFewTimesAndAgainOnceTheAtlasIsDropped) {
    int paintings = 0;
    Sprite sprite({10, 10}, [&](Vector2Int pixels) {
        ++paintings;
        return Bitmap(pixels);
    });
    for (float side = 1; side < 200; ++side)
        sprite.Region({side, side});
    EXPECT_LT(paintings, 20);

    const TextureRegion before = sprite.Region({3, 3});
    for (int page = 0; page < 3; ++page)
        Atlas::Add(Bitmap({1100, 1100}));
    Atlas::Trim();
    // A region does not keep its texture alive, so one held across a Trim can go blank; asking the
    // sprite for its Region again gives a usable one.
    EXPECT_FALSE(before.texture);
    EXPECT_TRUE(sprite.Region({3, 3}).texture);
}

TEST_F(SceneTest, AMissingOrDamagedSpriteIsALoggedError) {
    AddContent("sprites/Torn.svg", "<svg");
    EXPECT_FALSE(Sprite::Load("Nowhere"));
    EXPECT_FALSE(Resources::Find<Sprite>("Torn"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere"), HasSubstr("Torn.svg")));

    const std::string png = Bitmap({3, 2}, {128, 0, 0, 128}).EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().At(2, 1), (Color32{128, 0, 0, 128}));
    // Forty bytes keep the PNG signature and header chunk, 33 bytes together, but cut off the
    // pixels, so a valid start alone must not pass for a sprite.
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 40)));
}

} // namespace
} // namespace Stonefray
