#pragma once

// The popups where the player changes their name and avatar, and recolours their banner and arena decal.

#include "data/profile/PublicUserProfileEquips.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Regex.h"
#include "engine/core/Routine.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class BasicButton;
class InputField;
class ItemColourPickerButtonGroup;
class Label;
class AvatarImage;

/// Checks a text against a pattern that must cover all of it, and shows its message beneath the field while it does
/// not. The pattern and the message are each validator's own settings.
class NameValidator : public Component {
public:
    /// Raised after every check with its result.
    Event<bool> OnValidate;

    void OnTextUpdated(const std::string& newText);
    /// False until the first check.
    bool IsValid() const { return m_IsValid; }
    const std::string& Message() const { return ValidationError; }

private:
    std::string ValidRegex;
    /// Shown as it stands.
    std::string ValidationError;
    Ref<Label> ErrorText;

    std::optional<Regex> m_validationRegex;
    bool m_IsValid = false;

    DESCRIBE(NameValidator, Component, ValidRegex, ValidationError, ErrorText, OnTextUpdated);
};

/// The name and avatar of the local player, saved together.
class UserDetailsPopup : public Component {
public:
    Event<int> OnSelectedAvatarChanged;

    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void UI_BeginEditingName();
    void UI_OnSave();

    int SelectedAvatarId() const { return m_AvatarId; }
    /// Raises the change also when it is the same avatar, so that every button looks again.
    void SetSelectedAvatarId(int avatarId);

private:
    void RestoreSaveButton();
    Routine FocusNameSoon();

    Ref<BasicButton> m_SaveButton;
    Ref<InputField> m_DisplaNameText;
    Ref<NameValidator> m_Validator;
    bool m_ActivateNameEntryOnEnable = false;

    int m_AvatarId = 0;
    RoutineHandle m_focusName;

    DESCRIBE(UserDetailsPopup, Component, m_SaveButton, m_DisplaNameText, m_Validator, m_ActivateNameEntryOnEnable,
             Show, UI_BeginEditingName, UI_OnSave);
};

/// Picks its avatar in the popup, if the player owns it, and shows a border while it is the one picked.
class AvatarSelectButton : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Its picture may take a frame to learn its avatar, so it looks again each frame.
    void Update() override;

    void UI_SelectAvatar();

private:
    int AvatarId() const;
    void OnSelectedAvatarChanged(int avatarId);

    Ref<GameObject> m_SelectedBorder;
    Ref<AvatarImage> m_avatarImage;
    Ref<UserDetailsPopup> m_userDetailsPopup;

    DESCRIBE(AvatarSelectButton, Component, m_SelectedBorder, UI_SelectAvatar);
};

/// Does nothing now; content lists its avatar buttons itself.
class AvatarSelectionContainer : public Component {
public:
    void Awake() override;

private:
    Ref<GameObject> m_ContainerRoot;
    Ref<AvatarSelectButton> m_SelectButtonTemplate;

    DESCRIBE(AvatarSelectionContainer, Component, m_ContainerRoot, m_SelectButtonTemplate);
};

/// The local player's name, kept up to date.
class DisplayNameText : public Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Label> NameText;

    DESCRIBE(DisplayNameText, Component, NameText);
};

/// One swatch of the palette in a colour editor.
struct ItemColourValues : IDataSource {
    DataValue<bool> IsEquipped;
    DataValue<Color> Colour;
    DataValue<int> ColourIndex;

    DESCRIBE(ItemColourValues, IDataSource, IsEquipped, Colour, ColourIndex);
};

namespace ColourSwatches {
/// One swatch per palette colour, none of them marked.
void Populate(DataArray<ItemColourValues>& swatches);
/// Marks the swatch of that palette index, and no other.
void SetEquippedColour(const DataArray<ItemColourValues>& swatches, int newEquipped);
} // namespace ColourSwatches

struct EditBannerDataSource : DataSource<EditBannerDataSource> {
    using ItemColour = ItemColourValues;

    void Populate();

    DataValue<PublicUserProfileEquips::BannerDetails> BannerDetails;
    DataArray<ItemColour> BackgroundColours, Foreground1Colours, Foreground2Colours;

    DESCRIBE(EditBannerDataSource, IDataSource, BannerDetails, BackgroundColours, Foreground1Colours,
             Foreground2Colours);
};

struct EditArenaDecalDataSource : DataSource<EditArenaDecalDataSource> {
    using ItemColour = ItemColourValues;

    void Populate();

    DataValue<PublicUserProfileEquips::ArenaDecalDetails> ArenaDetails;
    DataArray<ItemColour> Foreground1Colours, Foreground2Colours;

    DESCRIBE(EditArenaDecalDataSource, IDataSource, ArenaDetails, Foreground1Colours, Foreground2Colours);
};

/// Recolours a copy of the equipped banner; saving writes the colours into the profile, which sends them when the
/// cosmetics close.
class EditBannerPopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;

    void UI_Save();
    void UI_Random();
    void RefreshUI();

    const PublicUserProfileEquips::BannerDetails& WorkingCopy() const { return m_bannerDetails; }

private:
    Ref<ItemColourPickerButtonGroup> BackgroundColourPicker, Foreground1ColourPicker, Foreground2ColourPicker;

    PublicUserProfileEquips::BannerDetails m_bannerDetails;

    DESCRIBE(EditBannerPopup, Component, BackgroundColourPicker, Foreground1ColourPicker, Foreground2ColourPicker,
             UI_Save, UI_Random);
};

class EditArenaDecalPopup : public Component {
public:
    void Awake() override;
    void OnEnable() override;

    void UI_Save();
    void UI_Random();
    void RefreshUI();

    const PublicUserProfileEquips::ArenaDecalDetails& WorkingCopy() const { return m_arenaDecalDetails; }

private:
    Ref<ItemColourPickerButtonGroup> Foreground1ColourPicker, Foreground2ColourPicker;

    PublicUserProfileEquips::ArenaDecalDetails m_arenaDecalDetails;

    DESCRIBE(EditArenaDecalPopup, Component, Foreground1ColourPicker, Foreground2ColourPicker, UI_Save, UI_Random);
};

} // namespace Stonefray
