#pragma once

// One popup founds a guild for a player without one and edits the player's own guild otherwise. The name is chosen
// once, at founding; the description, who may join, the location and the badge can change later. The server charges
// the price and makes the change; its reply moves the player into the new guild.

#include "data/guild/GuildData.h"
#include "engine/core/Component.h"

namespace Stonefray {

class BasicButton;
class GuildBadgeComponent;
class Image;
class InputField;
class Label;
class MenuScreen;
class NameValidator;

class EditGuildPopup : public Component {
public:
    static constexpr int CreationPrice = 2500;

    void Awake() override;
    void OnDestroy() override;

    /// An empty id founds a guild.
    void Show(const std::string& guildId);
    void UI_ShowForLocalPlayer();
    void UI_PrevInvitePolicy();
    void UI_NextInvitePolicy();
    void UI_SelectLocation();
    void UI_EditBadge();
    void UI_Create();
    void UI_Save();
    void SetBusy(bool busy);

    bool CreateMode() const { return m_guildId.empty(); }
    const GuildData::Metadata& Working() const { return m_working; }
    bool Valid() const { return m_valid; }

private:
    void Refresh();
    void FillForm();
    void RefreshTexts();
    void RefreshButtons();
    void OnValidate(bool);
    void TakeFields();
    void Close();

    Ref<BasicButton> m_CreateButton, m_SaveButton;
    Ref<Label> m_PriceText;
    Ref<GameObject> m_BusyOverlay;
    Ref<InputField> m_NameField, m_DescriptionField;
    Ref<NameValidator> m_NameValidator, m_DescriptionValidator;
    Ref<Label> m_TypeText, m_LocationText, m_TitleText;
    Ref<Image> m_LocationFlag;
    Ref<GuildBadgeComponent> m_Badge;
    Ref<MenuScreen> m_Screen;

    std::string m_guildId;
    GuildData::Metadata m_working;
    bool m_busy = false;
    bool m_valid = false;

    DESCRIBE(EditGuildPopup, Component, m_CreateButton, m_SaveButton, m_PriceText, m_BusyOverlay, m_NameField,
             m_DescriptionField, m_NameValidator, m_DescriptionValidator, m_TypeText, m_LocationText, m_TitleText,
             m_LocationFlag, m_Badge, m_Screen, UI_ShowForLocalPlayer, UI_PrevInvitePolicy, UI_NextInvitePolicy,
             UI_SelectLocation, UI_EditBadge, UI_Create, UI_Save, Valid);
};

/// For a button: the editor of the player's own guild, or the founding of one.
class ShowCreateOrEditGuildPopup : public Component {
public:
    void UI_ShowCreateOrEditGuildPopup();

    DESCRIBE(ShowCreateOrEditGuildPopup, Component, UI_ShowCreateOrEditGuildPopup);
};

} // namespace Stonefray
