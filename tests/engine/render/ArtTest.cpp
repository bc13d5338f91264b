/*
 * Checks that the shipped cards have their art and that a full field stays within a triangle and
 * draw call budget. Place puts a card's look into the scene, and the crowd is then counted from
 * one built Frame.
 */
#include "engine/core/Resources.h"
#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/EngineTest.h"
#include "support/ShippedCards.h"

namespace Stonefray {
namespace {

class ArtTest : public EngineTest {
protected:
    static GameObject& Place(int cardId, Vector3 position) {
        return *Instantiate(Resources::Load<GameObject>(fmt::format("Art/Cards/{}", cardId)), position, FromEuler({}));
    }
};

TEST_F(ArtTest, EveryCardHasALookAndAPortrait) {
    const std::vector<int> cards = ShippedCards::Ids();
    ASSERT_GE(cards.size(), 31u);
    for (const int id : cards) {
        EXPECT_TRUE(Resources::Find<GameObject>(fmt::format("Art/Cards/{}", id))) << id;
        EXPECT_TRUE(Resources::Find<Sprite>(fmt::format("Cards/{}", id))) << id;
    }
}

TEST_F(ArtTest, ACrowdedBattlefieldLeavesRoomInTheBudgetForTheHud) {
    Instantiate(Resources::Load<GameObject>("Art/Battlefield"));
    constexpr std::array units{1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009};
    for (int i = 0; i < 30; ++i)
        Place(units[i % units.size()], {i % 10 - 4.5f, 0, i / 10});
    // Fifteen ids against four stages keeps the pairs changing: card 1500 stands at stage 0 for i
    // = 0 and at stage 3 for i = 15.
    for (int i = 0; i < 40; ++i)
        ModelRenderer::SetAll(Place(1500 + i % 15, {i % 10 - 4.5f, 0, i / 10 - 5}), &ModelRenderer::m_Stage, i % 4);
    Step();

    Frame frame;
    frame.Build();
    // The lower bound keeps an empty scene from passing as a cheap one.
    EXPECT_GT(frame.Counts().triangles, 10'000);
    EXPECT_LE(frame.Counts().triangles, 27'000);
    EXPECT_LE(frame.Counts().drawCalls, 10);
}

} // namespace
} // namespace Stonefray
