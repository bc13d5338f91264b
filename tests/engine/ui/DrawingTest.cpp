/*
 * Paints the overlay canvases into a draw list and judges the result by numbers: covered area,
 * batches, vertices and mesh builds. The fixture owns one list that Draw clears and fills again,
 * so a reference from an earlier call shows the newest contents. The last test asks for visible
 * screen rectangles instead and draws nothing.
 */
#include "engine/core/Types.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Visibility.h"
#include "support/UITest.h"

namespace Stonefray {
namespace {

// Counts how often its mesh is asked for, and supplies one quad so that there is something to
// paint.
class CountingGraphic : public Graphic {
public:
    int builds = 0;

    void BuildMesh(UIMesh& mesh, const Rect& rect, float density) override {
        ++builds;
        mesh.AddQuad(rect, {}, OpaqueColour());
    }

    DESCRIBE(CountingGraphic, Graphic);
};

class Drawing : public UITest {
public:
    const DrawList& Draw() {
        m_List.Clear();
        CanvasPainter::DrawOverlay(m_List);
        return m_List;
    }

    // Sums half the cross product of two edges for each index triple. Overlapping triangles count
    // twice and colour is ignored, so a case with one plain image gives exactly the area of its
    // shape.
    float PaintedArea() {
        const DrawList& list = Draw();
        const auto corner = [&](std::size_t i) { return Vector3(list.Vertices()[list.Indices()[i]].position); };
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3)
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

private:
    DrawList m_List;
};

TEST_F(Drawing, MasksFillsAndGroupsDecideWhatIsPainted) {
    // The box is 100 by 100, so a full image covers 10000. A clockwise fill of 0.875 leaves out
    // one wedge of 50 * 50 / 2 = 1250, and a child shifted by 50 both ways keeps 50 * 50 = 2500
    // inside the mask. A child with its own Canvas escapes the mask, giving 200 * 200 = 40000, but
    // not the fade of a CanvasGroup.
    const std::pair<const char*, float> cases[] = {
        {"Image: {colour: own}", 10000},
        {"Image: {}", 0},
        {"Image: {colour: own, fill: top, fillAmount: 0.3}", 3000},
        {"Image: {colour: own, fill: clockwise, fillAmount: 0.875}", 8750},
        {"Mask: {}, /In: {RectTransform: {offset: [50, -50]}, Image: {colour: own}}", 2500},
        {"Mask: {}, scale: [-1, 1, 1], rotation: [0, 0, 30], /In: {scale: 3, Image: {colour: own}}", 10000},
        {"Mask: 50, /In: {Image: {colour: own}}", 7899},
        {"Mask: {}, /In: {Canvas: 5, scale: 2, Image: {colour: own}}", 40000},
        {"CanvasGroup: 0, /In: {Canvas: 5, Image: {colour: own}}", 0},
        {"scale: 0, Image: {colour: own}", 0}};
    for (const auto& [yaml, area] : cases) {
        // Doubled braces are literal ones for fmt. The case itself goes in as an argument, so its
        // braces stay single.
        GameObject& root = Show(fmt::format("/Box: {{RectTransform: {{size: 100}}, {}}}", yaml));
        EXPECT_NEAR(PaintedArea(), area, 2) << yaml;
        // Without this the next case would also count the area of this box.
        DestroyImmediate(&root);
    }
}

TEST_F(Drawing, SpritesTextEmojiAndMasksShareOneDrawCall) {
    Show(R"(
/Panel: {Image: Kit/Panel, Mask: {}, /Text: {Label: {text: "Win <sprite name=Coin> 🦊", style: title}}}
/Icon: {RectTransform: {size: 40}, Image: {sprite: Icons/Gem, desaturate: 1}})");
    // Neither the mask, the inline sprite, the emoji nor the desaturated icon may start a new
    // batch.
    EXPECT_EQ(Draw().Batches().size(), 1u);

    // The size is copied here because the next Draw refills the same list.
    const std::size_t whole = Draw().Vertices().size();
    At<Label>("Panel/Text").SetMaxVisibleCharacters(5);
    // Of the quads in the text, just the fox's lies beyond the first five characters, and a quad
    // has four vertices.
    EXPECT_EQ(Draw().Vertices().size(), whole - 4);
}

TEST_F(Drawing, AMeshIsRebuiltOnlyWhenItsShapeOrColourChanges) {
    RegisterTypes<CountingGraphic>();
    Show("/Box: {RectTransform: {size: 100}, CountingGraphic: {}}");
    CountingGraphic& graphic = At<CountingGraphic>("Box");
    // The first pass builds the mesh. The later ones change alpha, scale and position, and must
    // reuse it.
    for (const float step : {1.0f, 0.9f, 0.8f, 0.7f}) {
        graphic.SetAlpha(step);
        graphic.Owner().SetLocalScale(Vector3(step));
        At("Box").SetAnchoredPosition(Vector2(step * 50));
        Draw();
    }
    EXPECT_EQ(graphic.builds, 1);
    At("Box").SetWidth(50);
    Draw();
    graphic.SetColour({1, 0, 0});
    EXPECT_EQ(Draw().Vertices().front().color, (Color32{255, 0, 0, 255}));
    // One build from the loop, one for the new width and one for the new colour.
    EXPECT_EQ(graphic.builds, 3);
}

TEST_F(Drawing, VisibilityAllowsForMasksFadesAndTheScreensEdge) {
    GameObject& root = Show(R"(
/List:
  RectTransform: {anchor: bottom-left, size: 100}
  Mask: {}
  /Half: {RectTransform: {offset: [50, 0]}}
  /Out: {RectTransform: {offset: [0, 200]}}
/Faded: {CanvasGroup: 0}
/Away: {RectTransform: {offset: [-600, 0]}})");
    // The mask spans 0 to 100 and Half starts at 50, so 50 of its width remains. Out lies above
    // the mask, Faded has a group alpha of 0, and Away ends 60 units left of the screen.
    EXPECT_EQ(VisibleScreenRect(*root.Find("List/Half")), (Rect{50, 0, 50, 100}));
    for (const char* path : {"List/Out", "Faded", "Away"})
        EXPECT_FALSE(VisibleScreenRect(*root.Find(path))) << path;
}

} // namespace
} // namespace Stonefray
