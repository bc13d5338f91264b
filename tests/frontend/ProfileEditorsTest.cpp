/*
 * Checks the editors with which players change their name, avatar, banner and arena decal. Each
 * test builds a small scene from text, acts through the components' own methods and compares the
 * result with the local user's equips. The editors share one pattern: opening one reads the user's
 * current equips, picks change a working state, and closing without saving drops it. The banner
 * and decal editors publish that state through data source singletons, which the tests read.
 */
#include "frontend/profile/ProfileEditors.h"
#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/profile/StonefrayUser.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "frontend/profile/CosmeticViews.h"
#include "support/UITest.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {
namespace {

class ProfileEditorsTest : public UITest {
protected:
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

// A search for the pattern anywhere in the name would accept "Abc!" and "<b>Big</b>", since both
// contain a valid stretch. The lengths are tested on both sides of the limits: 1 and 2 characters
// at the lower end, 12 and 13 at the upper.
TEST_F(ProfileEditorsTest, ANameIsValidOnlyWhenThePatternCoversAllOfIt) {
    GameObject& root = Show(R"(
/Validator: {NameValidator: {ValidRegex: "[A-Za-z0-9 ]{2,12}", ValidationError: Letters and digits only, ErrorText: ../Error}}
/Error: {Label: {}}
)");
    NameValidator& validator = *root.Find("Validator")->GetComponent<NameValidator>();
    GameObject& error = *root.Find("Error");
    std::vector<bool> raised;
    validator.OnValidate.Add(this, [&](bool valid) { raised.push_back(valid); });
    EXPECT_FALSE(validator.IsValid()) << "nothing has been checked yet";

    const std::pair<const char*, bool> names[] = {
        {"Zed 9", true},       {"Ab", true}, {"A", false},           {"Abc!", false},
        {"<b>Big</b>", false}, {"", false},  {"Twelve chars", true}, {"Thirteen char", false}};
    for (const auto& [name, valid] : names) {
        validator.OnTextUpdated(name);
        EXPECT_EQ(validator.IsValid(), valid) << name;
        EXPECT_EQ(error.ActiveSelf(), !valid) << name;
        if (!valid)
            EXPECT_EQ(error.GetComponent<Label>()->Text(), "Letters and digits only");
    }
    // One call for each update, even when the result stays the same, as for the three invalid
    // names in a row.
    EXPECT_EQ(raised.size(), std::size(names));
}

// The player wears 2117 and owns 2117 and 2118. The owl button offers 2118 and the dragon button
// 2120, so one pick must work and the other must be ignored.
TEST_F(ProfileEditorsTest, TheDetailsPopupChecksTheNameItOpensWithAndPicksOnlyOwnedAvatars) {
    user.DisplayName = "Warrior";
    user.Equips().AvatarId = 2117;
    user.OnUserInventoryUpdated({{2117, 1}, {2118, 1}});
    GameObject& root = Show(R"(
/Count: {Label: {}, ShowCharacterCount: {MaxCharacters: 16}}
/Popup:
  active: false
  UserDetailsPopup: {m_DisplaNameText: Field, m_Validator: Validator}
  /Field: {InputField: {m_Text: Warrior, OnValueChanged: Count#ShowCharacterCount.OnTextUpdated}}
  /Validator: {NameValidator: {ValidRegex: "[A-Za-z]{2,16}", ValidationError: No}}
  /Owl:
    AvatarSelectButton: {m_SelectedBorder: Border}
    /Border: {}
    /Image: {AvatarImage: {AvatarComponent: Item}, /Item: {ItemComponent: {}}}
  /Dragon:
    AvatarSelectButton: {m_SelectedBorder: Border}
    /Border: {}
    /Image: {AvatarImage: {AvatarComponent: Item}, /Item: {ItemComponent: {}}}
)");
    GameObject& popup = *root.Find("Popup");
    // The avatars are set while the popup is still inactive, so that the buttons know them when it
    // opens and draws their borders.
    popup.Find("Owl/Image")->GetComponent<AvatarImage>()->SetAvatarId(2118);
    popup.Find("Dragon/Image")->GetComponent<AvatarImage>()->SetAvatarId(2120);
    popup.SetActive(true);
    Step();
    TakeErrors(); // The avatar buttons are deprecated.
    UserDetailsPopup& details = *popup.GetComponent<UserDetailsPopup>();
    EXPECT_TRUE(popup.Find("Validator")->GetComponent<NameValidator>()->IsValid())
        << "the field's text did not change, and the name it shows is still checked";
    EXPECT_EQ(root.Find("Count")->GetComponent<Label>()->Text(), "7/16") << "and still counted";
    // The selection starts from the avatar worn, which neither button offers, so the owl's border
    // is off at first.
    EXPECT_EQ(details.SelectedAvatarId(), 2117);
    EXPECT_FALSE(popup.Find("Owl/Border")->ActiveSelf());

    popup.Find("Dragon")->GetComponent<AvatarSelectButton>()->UI_SelectAvatar();
    EXPECT_EQ(details.SelectedAvatarId(), 2117) << "the dragon is not the player's";
    popup.Find("Owl")->GetComponent<AvatarSelectButton>()->UI_SelectAvatar();
    EXPECT_EQ(details.SelectedAvatarId(), 2118);
    EXPECT_TRUE(popup.Find("Owl/Border")->ActiveSelf());
    EXPECT_FALSE(popup.Find("Dragon/Border")->ActiveSelf());

    // Reopening forgets what was picked and not saved.
    popup.SetActive(false);
    popup.SetActive(true);
    Step();
    EXPECT_EQ(details.SelectedAvatarId(), 2117);
    EXPECT_FALSE(popup.Find("Owl/Border")->ActiveSelf());
}

// Counts the swatches marked as equipped. If which is given, it receives the colour index of the
// last one found and is left alone when there is none, so callers set it to a value that is no
// index, such as -1.
int EquippedSwatches(const DataArray<ItemColourValues>& swatches, int* which = nullptr) {
    int count = 0;
    for (const auto& swatch : swatches.GetTypedValue())
        if (swatch->IsEquipped.GetTypedValue()) {
            ++count;
            if (which)
                *which = swatch->ColourIndex.GetTypedValue();
        }
    return count;
}

TEST_F(ProfileEditorsTest, TheBannerEditorWorksOnACopyUntilItSaves) {
    user.Equips().Banner = {.BannerId = 2300, .BackgroundColour = 1, .ForegroundColour1 = 2, .ForegroundColour2 = 3};
    GameObject& root = Show(R"(
/Editor:
  active: false
  EditBannerPopup: {BackgroundColourPicker: Background, Foreground1ColourPicker: One, Foreground2ColourPicker: Two}
  /Background: {ItemColourPickerButtonGroup: {}, /Swatch: {ItemColourPickerButton: {ColourIndex: 5}}}
  /One: {ItemColourPickerButtonGroup: {}}
  /Two: {ItemColourPickerButtonGroup: {}}
)");
    GameObject& editor = *root.Find("Editor");
    EditBannerDataSource& source = EditBannerDataSource::Instance();
    editor.SetActive(true);
    const int paletteSize = ItemColourTable::Instance()->NumColours();
    // Must hold before the swatch below is used: its ColourIndex is 5, so the palette needs at
    // least six colours.
    ASSERT_GT(paletteSize, 5);
    EXPECT_EQ(source.BackgroundColours.Length(), paletteSize);

    editor.Find("Background/Swatch")->GetComponent<ItemColourPickerButton>()->SelectColour();
    int equipped = -1;
    EXPECT_EQ(EquippedSwatches(source.BackgroundColours, &equipped), 1);
    EXPECT_EQ(equipped, 5);
    EXPECT_EQ(source.BannerDetails.GetTypedValue().BackgroundColour, 5);
    EXPECT_EQ(user.Equips().Banner.BackgroundColour, 1) << "not saved";

    // Closing and reopening without a save has to read the banner from the user again, which
    // brings the background back from 5 to 1.
    editor.SetActive(false);
    editor.SetActive(true);
    EXPECT_EQ(source.BannerDetails.GetTypedValue(), user.Equips().Banner) << "closing dropped the pick";

    EditBannerPopup& popup = *editor.GetComponent<EditBannerPopup>();
    // The picks are random, so a single run could pass by luck. Twenty rounds make it likely that
    // a colour left marked from the round before would show up as a count of 2.
    for (int i = 0; i < 20; ++i) {
        popup.UI_Random();
        for (const auto* swatches : {&source.BackgroundColours, &source.Foreground1Colours, &source.Foreground2Colours})
            EXPECT_EQ(EquippedSwatches(*swatches), 1);
    }
    // Taken by value before the save, so the comparison below does not depend on what saving does
    // to the working copy.
    const PublicUserProfileEquips::BannerDetails picked = popup.WorkingCopy();
    int changes = 0;
    user.OnProfileChanged.Add(this, [&](PublicUserProfile&) { ++changes; });
    popup.UI_Save();
    // The save must raise one change for the whole banner, not one for each colour.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(user.Equips().Banner, picked);
    EXPECT_EQ(user.Equips().Banner.BannerId, 2300);
    // The new equips still have to reach the server, and this flag is what tells that they differ.
    EXPECT_TRUE(user.AreServerEquipsDirty());
}

// An index of 999 must neither mark a swatch nor be pulled to the nearest one, and looking up its
// colour gives white. Index 0 is a real colour, not a sign for none, so it marks one swatch.
TEST_F(ProfileEditorsTest, ADecalColourOutsideThePaletteMarksNoSwatch) {
    user.Equips().ArenaDecal = {.DecalId = 2400, .ForegroundColour1 = 999, .ForegroundColour2 = 0};
    Show(R"(
/Editor: {EditArenaDecalPopup: {}}
)");
    EditArenaDecalDataSource& source = EditArenaDecalDataSource::Instance();
    EXPECT_EQ(EquippedSwatches(source.Foreground1Colours), 0);
    EXPECT_EQ(EquippedSwatches(source.Foreground2Colours), 1);
    EXPECT_EQ(ItemColourTable::Instance()->GetColour(999), Color::White());
}

} // namespace
} // namespace Stonefray
