/*
 * Renders small scenes into offscreen windows and compares single pixels, chosen so that a wrong
 * depth, scale, orientation or camera changes the colour found there. Scenes are spawned from
 * text, drawn through a Display and read back as a Bitmap, either the whole window or the picture
 * of one camera.
 */
#include "engine/render/Display.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace Stonefray {
namespace {

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

class DisplayTest : public EngineTest {
protected:
    Display m_Display{{.size = {100, 100}, .offscreen = true}};
};

TEST_F(DisplayTest, DrawsModelsByDepthWithOutlinesAndSpritesTheRightWayUp) {
    AddContent("sprites/Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
        <rect width="2" height="1" fill="#f00"/><rect y="1" width="2" height="1" fill="#00f"/></svg>)");
    Spawn(R"(
/Camera: {position: [0, 0, -10], Camera: {Orthographic: true, LineWidth: 0.4, Background: "#00ff00"}}
/Near: {position: [-2, 2, 0], ModelRenderer: {TeamColor: "#ff0000", Model: [{size: 2, team: true}]}}
/Far: {position: [-2, 2, 3], ModelRenderer: [{size: 4, colour: "#0000ff"}]}
/Flag: {position: [3, -3, 0], SpriteRenderer: {Sprite: Flag, Size: 2}}
)");
    const Bitmap picture = m_Display.Capture();
    // A unit is ten pixels here and the origin is at 50,50. Near covers columns 20 to 40 and Far
    // 10 to 50, so 30 tests depth: Far is listed later and would win if order decided. Column 45
    // is Far alone, 50 its outlined edge, and 56 lies beyond the line. Flag is centred on 80,80,
    // with its red half on top.
    EXPECT_EQ(picture.At(30, 30), Red);
    EXPECT_EQ(picture.At(45, 30), Blue);
    EXPECT_EQ(picture.At(50, 30), (Color32{0x1b, 0x17, 0x33, 255}));
    EXPECT_EQ(picture.At(56, 30), Green);
    EXPECT_EQ(picture.At(80, 74), Red);
    EXPECT_EQ(picture.At(80, 86), Blue);
}

TEST_F(DisplayTest, ACameraThatIsSwitchedOffKeepsThePictureOfItsLastRender) {
    GameObject& model = Spawn(R"({position: [0, 3, 5], ModelRenderer: [{size: 4, colour: "#ff0000"}]})");
    Camera& camera =
        *Spawn("{active: false, Camera: {Orthographic: true, PictureSize: [192, 192]}}").GetComponent<Camera>();
    camera.Render();
    // The model goes after Render but before the frame is drawn, so the picture must rest on what
    // Render already took.
    DestroyImmediate(&model);
    m_Display.DrawFrame();

    const Bitmap picture = m_Display.ReadPicture(*camera.Picture());
    // Picture sizes are in canvas units: 192 * 100 / 960 gives 20 pixels. Ten world units fill
    // that height, so the model at height 3 is centred on row 4, and row 15 stays clear.
    ASSERT_EQ(picture.size, Vector2Int(20, 20));
    EXPECT_EQ(picture.At(10, 4), Red);
    EXPECT_EQ(picture.At(10, 15).a, 0);
}

using WindowSizeTest = EngineTest;

// A studio inside a canvas grows with it: a bigger window shows its picture larger, and frames it the same.
TEST_F(WindowSizeTest, AStudioInACanvasFramesItsSubjectTheSameInEveryWindow) {
    GameObject& root = Spawn(R"(
/Overlay:
  Canvas: {}
  /Studio:
    /Cube: {position: [0, 0, 5], ModelRenderer: [{size: 4, colour: "#ff0000"}]}
    /Camera: {active: false, Camera: {Orthographic: true, OrthographicSize: 5, PictureSize: [100, 100]}}
  /Picture: {RectTransform: {Size: 100}, RawImage: {Camera: Studio/Camera}}
)");
    for (const Vector2Int& window : {Vector2Int(540, 960), Vector2Int(1080, 2340), Vector2Int(1200, 900)}) {
        Display display{{.size = window, .offscreen = true}};
        Step();
        root.Find("Overlay/Studio/Camera")->GetComponent<Camera>()->Render();
        const Bitmap screen = display.Capture();
        // The cube fills the middle two fifths of the picture, which is a hundred units square in the middle.
        const float unit = std::min(static_cast<float>(window.x) / 540, static_cast<float>(window.y) / 960);
        // The offset is in canvas units from the middle of the window. The cube reaches 20 units
        // each way, so 17 falls inside it and 23 outside; in the 1080 by 2340 window a unit is 2
        // pixels, which makes these 34 and 46.
        const auto at = [&](float right) {
            return screen.At(window.x / 2 + static_cast<int>(right * unit), window.y / 2);
        };
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        EXPECT_EQ(at(0), Red);
        EXPECT_EQ(at(17), Red);
        EXPECT_NE(at(23), Red);
        EXPECT_NE(at(-23), Red);
    }
}

TEST_F(DisplayTest, APortraitShowsItsOwnTemplateAndNothingOfTheScene) {
    AddContent("resources/Portraits/Cube.yaml", R"(
/Camera: {position: [0, 0, -10], Camera: {Orthographic: true, PictureSize: [8, 8]}}
/Cube: {ModelRenderer: [{size: 5, colour: "#0000ff"}]}
)");
    // This box stands between the portrait's camera and its cube and is wide enough to hide
    // everything, so a leak from the scene would turn the portrait red.
    Spawn(R"({position: [0, 0, -5], ModelRenderer: [{size: [20, 20, 1], colour: "#ff0000"}]})");
    const std::vector<Color32>& pixels = Sprite::Load("Cube")->Tile().Pixels();
    // Row 8, column 8 of a picture 16 pixels wide, which is its middle; the first pixel is a
    // corner that the cube does not reach.
    EXPECT_EQ(pixels.at(8 * 16 + 8), Blue);
    EXPECT_EQ(pixels.front().a, 0);
}

} // namespace
} // namespace Stonefray
