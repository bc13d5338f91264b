#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

std::vector<Vertex> Corners(float x) {
    std::vector<Vertex> corners;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)})
        corners.push_back({.position = Vector3(corner.x + x, corner.y, 0), .uv = corner});
    return corners;
}

// A list keeps its room from one frame to the next, so what a cleared list shows must be only what came after.
TEST(DrawListTest, ARefilledListHoldsOnlyWhatCameSinceItWasCleared) {
    DrawList list, kept;
    kept.AddQuads({}, Corners(10));
    for (const int quads : {3, 1, 40}) {
        list.Clear();
        for (int i = 0; i < quads; ++i)
            list.AddQuads({}, Corners(static_cast<float>(i)));
        list.Append(kept);
        ASSERT_EQ(list.Vertices().size(), (quads + 1) * 4u) << quads;
        ASSERT_EQ(list.Indices().size(), (quads + 1) * 6u) << quads;
        // One state throughout is one batch, and the appended quad's indices point at its own corners.
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].indexCount, (quads + 1) * 6u);
        EXPECT_EQ(list.Vertices()[list.Indices().back()].position.x, 10) << quads;
        EXPECT_EQ(list.Vertices()[list.Indices()[6 * (quads - 1) + 2]].position.x, quads) << quads;
    }
}

TEST(DrawListTest, AChangeOfStateStartsANewBatch) {
    DrawList list;
    list.AddQuads({.mode = DrawMode::Solid}, Corners(0));
    list.AddQuads({.mode = DrawMode::Solid}, Corners(1));
    list.AddQuads({.mode = DrawMode::Outline}, Corners(2));
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[1].firstIndex, 12u);
    EXPECT_EQ(list.Batches()[1].indexCount, 6u);
}

} // namespace
} // namespace Stonefray
