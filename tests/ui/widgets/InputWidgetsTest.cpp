/*
 * Drives the card-dragging and text-entry widgets with simulated touches and keys, on small scenes
 * written as text, and checks what they report and where they come to rest. The drag fixture lays
 * out two overlapping targets and a card, and notes each drop as a line of text. Carry leaves the
 * finger down, so that each test chooses how its drag ends. The text test puts three entries
 * through one field, of which the last alone may be confirmed.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "support/UITest.h"
#include "ui/widgets/input/DragAndDrop.h"
#include "ui/widgets/input/TextInputButton.h"

namespace Stonefray {
namespace {

using testing::ElementsAre;

class DragAndDrop : public UITest {
public:
    DragAndDrop() {
        // Both targets hang from the top edge: First has its centre at height 910 and Second
        // reaches from 960 down to 760, so a card over First is over Second too.
        root = &Show(R"(
DragAndDropParent: {}
/First: {RectTransform: {anchor: top, size: 100}, DragAndDropItemTarget: {}}
/Second: {RectTransform: {anchor: top, size: 200}, DragAndDropItemTarget: {}}
/List:
  RectTransform: {anchor: bottom, size: 200}
  /Card: {RectTransform: {size: 80}, DragAndDropableItem: {item: 7, reparentWhenHeld: true}})");
        card = root->Find("List/Card");
        for (const char* name : {"First", "Second"})
            At<DragAndDropItemTarget>(name).OnItemDropped.Add(
                this, [this, name](int item) { drops.push_back(fmt::format("{} on {}", item, name)); });
    }

    void Carry(Vector2 to) {
        const Vector2 from = card->Position();
        Press(from);
        MoveBy(to - from, 12);
    }

    void ExpectHome() {
        EXPECT_EQ(card->Parent(), root->Find("List"));
        EXPECT_NEAR(glm::distance(card->Position(), Vector3(270, 100, 0)), 0, 0.01f);
        EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    }

    Ref<GameObject> root, card;
    std::vector<std::string> drops;
};

TEST_F(DragAndDrop, OnlyTheFirstTargetUnderTheFingerGetsTheItem) {
    Carry(CentreOf("First"));
    EXPECT_EQ(card->Parent(), root);
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1.1f);
    Release();
    Advance(0.3f);
    EXPECT_THAT(drops, ElementsAre("7 on First"));
    EXPECT_NEAR(card->Position().y, 910, 0.01f);
}

TEST_F(DragAndDrop, TargetsThatCameOrWentDuringTheDragAreMissed) {
    // Second is off as the drag begins and First is gone before it ends, so neither may take the
    // card.
    root->Find("Second")->SetActive(false);
    Carry(CentreOf("First"));
    root->Find("Second")->SetActive(true);
    DestroyImmediate(root->Find("First"));
    Release();
    Advance(0.3f);
    EXPECT_TRUE(drops.empty());
    ExpectHome();
}

TEST_F(DragAndDrop, AnInterruptedDragGoesHomeWithoutADrop) {
    Carry(CentreOf("First"));
    // Switching the scene off has to bring the card home at once, with no frame in between; the
    // disabled event system below gets 0.3 seconds for it.
    root->SetActive(false);
    ExpectHome();
    root->SetActive(true);
    Release();

    Carry(CentreOf("First"));
    EventSystem::Current().SetEnabled(false);
    Advance(0.3f);
    ExpectHome();
    EXPECT_TRUE(drops.empty());
}

using TextInput = UITest;

TEST_F(TextInput, ItLimitsTrimsAndReportsWhatIsConfirmed) {
    GameObject& root = Show(R"(
/Count: {Label: {}, ShowCharacterCount: {}}
/Ask:
  RectTransform: {size: 100}
  Button: TextInputButton.UI_OnClick
  TextInputButton: {multiLineEnabled: true, maxLines: 2, maxCharacters: 7, trimNewlines: true, moveThese: Ask,
                    moveOffset: 5, onInputComplete: ShowCharacterCount.OnTextUpdated})");
    TextInputButton& input = At<TextInputButton>("Ask");
    std::vector<std::string> confirmed;
    input.OnInputComplete.Listeners.Add(this,
                                        [&](const Variant& text) { confirmed.push_back(*text.As<std::string>()); });
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(At<Label>("Count").Text(), "0/140");

    Tap(CentreOf("Ask"));
    input.MoveElementsUp(300);
    EXPECT_EQ(At("Ask").AnchoredPosition().y, 305);
    Type("never sent");
    Hit(Key::Escape);
    EXPECT_EQ(At("Ask").AnchoredPosition().y, 0);

    Tap(CentreOf("Ask"));
    Tap({5, 5});
    Hit(Key::Enter);

    Tap(CentreOf("Ask"));
    // Nine characters go in and six come out. The third newline and the c are refused, which
    // leaves seven, the limit; trimming then takes the leading newline. Accented letters and the
    // fox count as one each, though they take several bytes.
    Type("\né\nü\n🦊abc");
    Hit(Key::Enter);
    EXPECT_THAT(confirmed, ElementsAre("é\nü🦊ab"));
    EXPECT_EQ(At<Label>("Count").Text(), "6/140");
}

} // namespace
} // namespace Stonefray
