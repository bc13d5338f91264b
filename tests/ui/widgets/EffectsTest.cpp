/*
 * Checks the decorative widgets by building small canvases and reading back what they produce:
 * meshes, colours, sprites, sizes and transforms. Some effects act when they are built or enabled,
 * others need frames to pass, so tests step the clock before they measure. Several also switch
 * objects off, since an effect has to undo or restart its work when that happens. Expected values
 * are worked out from the sizes, speeds and delays in the descriptions.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/UITest.h"
#include "ui/widgets/effects/AttentionAnimations.h"
#include "ui/widgets/effects/CanvasMeshRenderer.h"
#include "ui/widgets/effects/Desaturation.h"
#include "ui/widgets/effects/SpriteReskin.h"
#include "ui/widgets/effects/TextureSelector.h"
#include "ui/widgets/effects/UIRoundedRectangle.h"

namespace Stonefray {
namespace {

using UIEffects = UITest;

TEST_F(UIEffects, ARoundedRectangleHasAnArcForEachRealRadius) {
    Show(R"(
/Round: {RectTransform: {size: [40, 100]}, UIRoundedRectangle: {sprite: Kit/White, cornerRadiusTL: 30}}
/Square: {UIRoundedRectangle: {sprite: Kit/White, cornerRadiusTL: -5, cornerRadiusTR: 0, cornerRadiusBR: 0, cornerRadiusBL: 0}}
/Blank: {UIRoundedRectangle: {}})");
    const UIMesh& round = At<Graphic>("Round").MeshAt(1);
    // The 41 vertices fit one in the centre and ten for each of four arcs.
    ASSERT_EQ(round.Vertices().size(), 41u);
    // The radius of 30 is held to half the width, 20, so the arc meets the left edge at 50 - 20 =
    // 30. Measured from the bottom, that is 80 of 100, hence the 0.8 in the texture.
    EXPECT_NEAR(glm::distance(Vector3(round.Vertices()[11].position), Vector3(-20, 30, 0)), 0, 0.001f);
    EXPECT_NEAR(glm::distance(Vector2(round.Vertices()[11].uv), Vector2(0, 0.8f)), 0, 0.001f);
    // Zero and negative radii give no arc, leaving four triangles. Without a sprite, as in Blank,
    // nothing is drawn at all.
    EXPECT_EQ(At<Graphic>("Square").MeshAt(1).Indices().size(), 4u * 3);
    EXPECT_TRUE(At<Graphic>("Blank").MeshAt(1).Vertices().empty());
}

TEST_F(UIEffects, AModelOnACanvasTurnsWithItsObject) {
    Show("/Model: {CanvasMeshRenderer: {mesh: [{size: [4, 2, 1], line: 0}]}}");
    CanvasMeshRenderer& model = At<CanvasMeshRenderer>("Model");
    EXPECT_NEAR(model.MeshAt(1).Bounds().width, 4, 0.001f);
    model.Owner().SetLocalEuler({0, 90, 0});
    // Turned by a quarter about the upright axis, the model shows its depth of 1 where its width
    // of 4 was.
    EXPECT_NEAR(model.MeshAt(1).Bounds().width, 1, 0.001f);
}

TEST_F(UIEffects, GreynessAndTheParticlePictureFollowWhatIsEnabled) {
    GameObject& root = Show(R"(
/Grey: {Image: Icons/Gem, UIImageDesaturate: true}
/Picture: {Image: Icons/Gem, UIParticlesImage: {}}
/A: {UIParticles: {}}
/B: {UIParticles: {}})");
    EXPECT_EQ(At<Image>("Grey").Desaturate(), 1);
    At<UIImageDesaturate>("Grey").SetEnabled(false);
    EXPECT_EQ(At<Image>("Grey").Desaturate(), 0);

    for (const char* name : {"A", "B"}) {
        // The picture has to stay while any particles are left: it is still on after A goes and
        // only turns off after B.
        EXPECT_TRUE(At<Image>("Picture").Enabled());
        root.Find(name)->SetActive(false);
        Step();
    }
    EXPECT_FALSE(At<Image>("Picture").Enabled());
}

TEST_F(UIEffects, KeepersHoldSizeOrderAndPlace) {
    GameObject& root = Show(R"(
/Top: {ForceToTop: {}}
/Column:
  VerticalLayout: {}
  /Stack: {LayoutElementPreferredSize: {}, /Short: {RectTransform: {size: 40}}, /Tall: {RectTransform: {size: 120}}}
/Twin: {RectTransform: {size: 10}, RectTransformFollower: {source: Tall, dest: ., height: true}}
/Turned:
  rotation: [0, 0, 45]
  position: [100, 0, 0]
  /Held: {GlobalPosition: [10, 20, 0], GlobalRotation: 0, UniformScale: 2}
/First: {SetSiblingOrder: 0})");
    At("Column/Stack/Tall").SetHeight(150);
    Step();
    // The stack takes the height of its tallest child, so raising Tall from 120 to 150 carries
    // through to it. Twin follows the height alone and keeps its own width of 10.
    EXPECT_EQ(At("Column/Stack").Height(), 150);
    EXPECT_EQ(At("Twin").Size(), Vector2(10, 150));
    EXPECT_EQ(root.Child(0).Name(), "First");
    EXPECT_EQ(root.Child(4).Name(), "Top");

    const GameObject& held = *root.Find("Turned/Held");
    // The canvas centre is at (270, 480), and the object holds its place at (10, 20) from there.
    // Its scale of 2 makes one unit into two, giving (282, 500). The parent's turn and shift have
    // no effect.
    EXPECT_NEAR(glm::distance(held.TransformPoint({1, 0, 0}), Vector3(282, 500, 0)), 0, 0.001f);
}

TEST_F(UIEffects, SteadyMovementsKeepTime) {
    Show(R"(
/Credits: {RectTransform: {}, AutoScroll: {target: ., scrollSpeed: 60, startDelay: 0.5, endPos: 60, wrapStart: -200}}
/Wheel: {UIComponentRotate: 30}
/Pattern: {RawImage: Kit/White, UIImageScroll: {direction: 90, speed: 0.5}})");
    // With the frame that Show takes, this makes 120 frames, or two seconds.
    Step(119);
    // After the delay of 0.5 the text climbs 60 in one second, reaches the end and wraps to -200.
    // The remaining half second adds 30, giving -170. The tolerance allows for about two frames.
    EXPECT_NEAR(At("Credits").AnchoredPosition().y, -170, 2.1f);
    EXPECT_NEAR(At<Component>("Wheel").Owner().LocalEuler().z, 60, 0.01f);
    EXPECT_NEAR(glm::distance(At<RawImage>("Pattern").TextureOffset(), Vector2(0, 1)), 0, 0.001f);
}

TEST_F(UIEffects, ATrackingCameraSeesTheScreenLessItsLeftTenth) {
    Screen::SetSize({1000, 500});
    const Camera& camera = *Spawn("Camera: {}\nCameraTrackBounds: {}").GetComponent<Camera>();
    Step();
    // A tenth of 1000 is 100, so that point lands on the camera's left edge while the far corner
    // stays where it was.
    EXPECT_NEAR(glm::length(Vector2(camera.WorldToScreenPoint({100, 0, 0}))), 0, 0.01f);
    EXPECT_NEAR(glm::distance(Vector2(camera.WorldToScreenPoint({1000, 500, 0})), Vector2(1000, 500)), 0, 0.01f);
}

TEST_F(UIEffects, PunchesAreStaggeredAcrossRootsAndEverythingReturnsToRest) {
    GameObject& root = Show(R"(
ScalePunchChildren: {roots: [A, B], delayBetweenItems: 0.1}
/A: {/First: {}}
/B: {/Second: {}}
/Shaking: {RotationShakeAnim: {}})");
    const auto scale = [&](const char* path) { return root.Find(path)->LocalScale().x; };
    for (int round = 0; round < 2; ++round) {
        root.GetComponent<ScalePunchChildren>()->TriggerScalePunch();
        // At 0.08 only the first root has begun, as the second waits 0.1; by 0.16 both have. The
        // second round starts while B is still off its rest scale, so triggering again has to put
        // it back to 1 first.
        Advance(0.08f);
        EXPECT_NE(scale("A/First"), 1);
        EXPECT_EQ(scale("B/Second"), 1);
        Advance(0.08f);
        EXPECT_NE(scale("B/Second"), 1);
    }
    Advance(1);
    EXPECT_FLOAT_EQ(scale("A/First"), 1);

    GameObject& shaking = *root.Find("Shaking");
    EXPECT_NE(shaking.LocalEuler().z, 0);
    shaking.SetActive(false);
    Step();
    EXPECT_EQ(shaking.LocalEuler().z, 0);
}

TEST_F(UIEffects, ATweenManagerRestartsItsTweensAtEachEnabling) {
    GameObject& object =
        Spawn("TweenManager: Slide\nTweenAnimation: {Tweens: {Slide: {Property: position.x, From: 0, To: 9}}}");
    for (int round = 0; round < 2; ++round) {
        Step(2);
        // In the second round this fails unless enabling starts the tween over from 0, since the
        // object was left at 9.
        EXPECT_LT(object.LocalPosition().x, 3);
        Advance(0.5f);
        EXPECT_EQ(object.LocalPosition().x, 9);
        object.SetActive(false);
        object.SetActive(true);
    }
}

TEST_F(UIEffects, SkinsAndPatternsClampTheirIndex) {
    Show(R"(
/Skin:
  Image: {}
  SpriteReskin: {atlas: {sprites: [Icons/Star, Kit/Circle, Icons/Gem]}, spriteIndex: 9, image: .}
/Wipe:
  UITransitionEffect: {progress: 0.5}
  TextureSelector: {transitionEffect: ., textures: [Kit/Fade, Kit/Glow], selectedTexture: 5}
  TextureSelector#empty: {transitionEffect: .})");
    // Index 9 is brought down to 2, the last, and written back to the component. That picks Star
    // although the atlas lists it first, so the index does not follow the order of the list.
    EXPECT_EQ(At<Image>("Skin").GetSprite(), Sprite::Load("Icons/Star"));
    EXPECT_EQ(At<SpriteReskin>("Skin").SpriteIndex, 2);
    // Choice 5 of two textures becomes the second one. The selector without textures has to leave
    // that choice alone.
    EXPECT_EQ(At<UITransitionEffect>("Wipe").TransitionTexture(), Sprite::Load("Kit/Glow"));

    const std::span<const Vertex> wipe = At<Graphic>("Wipe").MeshAt(1).Vertices();
    // Half way through, the wipe is clear at its first vertex and solid at the middle one.
    EXPECT_EQ(wipe.front().color.a, 0);
    EXPECT_EQ(wipe[wipe.size() / 2].color.a, 255);
}

} // namespace
} // namespace Stonefray
