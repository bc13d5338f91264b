/*
 * Runs a form over a draft of a guild's metadata, m_working, which goes to the backend as a whole
 * on create or save. Show picks the mode by the guild id: an empty one starts a fresh draft, any
 * other fetches the guild first. Invite policy, location and badge enter the draft as they are
 * chosen, while name and description stay in their fields until TakeFields reads them just before
 * sending. The flags m_busy and m_valid together decide whether the buttons respond.
 */
#include "social/guild/EditGuildPopup.h"

#include "backend/wrappers/Guild.h"
#include "data/constants/Guild.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/profile/ProfileEditors.h"
#include "frontend/shop/NotEnoughCurrencyPopup.h"
#include "social/guild/GuildBadge.h"
#include "social/guild/GuildBadgePopup.h"
#include "social/guild/GuildSearch.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

namespace Guild = BackendWrapper::Guild;

namespace {

/// Invite only, the first location and a badge of chance.
GuildData::Metadata NewGuild() {
    GuildData::Metadata guild;
    guild.invite = Constants::GuildInvite_InviteOnly;
    guild.location = 0;
    // Without a badge config the badge keeps its default values.
    if (const GuildBadgeConfig* config = GuildBadgeConfig::Instance())
        config->Randomise(guild.badge);
    return guild;
}

} // namespace

void EditGuildPopup::Awake() {
    // Both validators report to the same handler, which asks each of them again. Either may be
    // absent from the scene.
    for (NameValidator* validator : {m_NameValidator.Get(), m_DescriptionValidator.Get()})
        if (validator)
            validator->OnValidate.Add(this, &EditGuildPopup::OnValidate);
    SetLocalisationTerm(m_PriceText.Get(), "TEXT_GUILD_CREATE_COST", ToText(CreationPrice, "N0"));
}

// Undoes what Awake added, since the validators are separate objects and could still raise
// OnValidate after this one has gone.
void EditGuildPopup::OnDestroy() {
    for (NameValidator* validator : {m_NameValidator.Get(), m_DescriptionValidator.Get()})
        if (validator)
            validator->OnValidate.RemoveAll(this);
}

void EditGuildPopup::Show(const std::string& guildId) {
    // Clears a busy state left from the last time the popup was open, for instance by a fetch that
    // failed.
    m_busy = false;
    ActivateSceneObject(m_BusyOverlay.Get(), false);
    RefreshButtons();
    // Must be set before Refresh, because CreateMode is derived from it.
    m_guildId = guildId;
    if (m_Screen)
        m_Screen->UI_Show();
    Refresh();
}

void EditGuildPopup::UI_ShowForLocalPlayer() {
    Show(StonefrayUser::GetLocalUser().GuildId());
}

void EditGuildPopup::Refresh() {
    if (m_NameField)
        m_NameField->SetInteractable(CreateMode());
    ActivateSceneObject(m_CreateButton.Get(), CreateMode());
    ActivateSceneObject(m_SaveButton.Get(), !CreateMode());
    ActivateSceneObject(m_PriceText.Get(), CreateMode());
    SetLocalisationTerm(m_TitleText.Get(), CreateMode() ? "TITLE_GUILD_CREATE" : "TITLE_GUILD_EDIT");
    if (CreateMode()) {
        m_working = NewGuild();
        return FillForm();
    }
    // Blocks both buttons until the guild has arrived, so the previous draft cannot be saved under
    // the new id. If the request fails, the popup closes with the busy state still set, and the
    // next Show clears it.
    SetBusy(true);
    Guild::GetGuildData(m_guildId,
                        {this,
                         [this](const std::optional<GuildData>& guild) {
                             SetBusy(false);
                             // A reply can succeed and still carry no guild; there is then nothing
                             // to edit.
                             if (!guild)
                                 return Close();
                             // The form edits its own copy, so choices that are never saved leave
                             // the received guild as it was.
                             m_working = guild->meta.Clone();
                             FillForm();
                         }},
                        {this, &EditGuildPopup::Close});
}

void EditGuildPopup::FillForm() {
    if (m_NameField)
        m_NameField->SetText(m_working.name);
    if (m_DescriptionField)
        m_DescriptionField->SetText(m_working.desc);
    // A name not yet typed is not yet wrong: its rule shows once the player types.
    if (m_NameValidator && !m_working.name.empty())
        m_NameValidator->OnTextUpdated(m_working.name);
    // Only OnValidate can turn this true again, and it requires a description validator, so a form
    // without one cannot be sent.
    m_valid = false;
    if (m_DescriptionValidator)
        m_DescriptionValidator->OnTextUpdated(m_working.desc);
    RefreshTexts();
    if (m_Badge)
        m_Badge->Init(m_working.badge);
    RefreshButtons();
}

// Must follow each change of the draft's invite policy or location. The location decides both the
// text and the flag.
void EditGuildPopup::RefreshTexts() {
    SetRawText(m_TypeText.Get(), GetTranslation(GuildData::GetInvitePolicyString(m_working.invite)));
    SetRawText(m_LocationText.Get(), GetTranslation(m_working.LocationString()));
    SetSprite(m_LocationFlag.Get(), GuildLocationSelectPopup::RegisteredFlagOf(m_working.location));
}

// The argument speaks for one validator only, so it is ignored and both are asked. With a valid
// name and an invalid description, m_valid is false whichever of them reported. When founding, a
// missing name validator counts as invalid.
void EditGuildPopup::OnValidate(bool) {
    // The name of a guild that exists is not the player's to change, so only the description decides there.
    const bool nameValid = !CreateMode() || (m_NameValidator && m_NameValidator->IsValid());
    m_valid = nameValid && m_DescriptionValidator && m_DescriptionValidator->IsValid();
    RefreshButtons();
}

void EditGuildPopup::RefreshButtons() {
    // Both buttons get the same state, though Refresh shows only the one that fits the mode.
    for (BasicButton* button : {m_CreateButton.Get(), m_SaveButton.Get()})
        if (button)
            button->SetInputEnabled(!m_busy && m_valid);
}

void EditGuildPopup::SetBusy(bool busy) {
    // Set before RefreshButtons, which reads it.
    m_busy = busy;
    ActivateSceneObject(m_BusyOverlay.Get(), busy);
    RefreshButtons();
}

// Like the other choices on the form, this changes only the draft; nothing is sent before
// UI_Create or UI_Save.
void EditGuildPopup::UI_PrevInvitePolicy() {
    m_working.invite = GuildData::PrevInvitePolicy(m_working.invite);
    RefreshTexts();
}

void EditGuildPopup::UI_NextInvitePolicy() {
    m_working.invite = GuildData::NextInvitePolicy(m_working.invite);
    RefreshTexts();
}

void EditGuildPopup::UI_SelectLocation() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GuildLocationSelectPopup>())
        popup->Show(false, {this, [this](int location) {
                                // The popup was left without a choice, so the draft keeps its
                                // location.
                                if (location == GuildLocationSelectPopup::NoLocation)
                                    return;
                                m_working.location = location;
                                RefreshTexts();
                            }});
}

void EditGuildPopup::UI_EditBadge() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<GuildBadgePopup>())
        popup->Show(m_working.badge, {}, {this, [this](const GuildData::Metadata::Badge& badge) {
                                              m_working.badge = badge;
                                              if (m_Badge)
                                                  m_Badge->Init(badge);
                                          }});
}

void EditGuildPopup::TakeFields() {
    // When editing, the field is skipped and the fetched name goes back unchanged.
    if (m_NameField && CreateMode())
        m_working.name = m_NameField->Text();
    if (m_DescriptionField)
        m_working.desc = m_DescriptionField->Text();
}

void EditGuildPopup::UI_Create() {
    if (m_busy || !m_valid)
        return;
    // Said here rather than by a refusal, so that a player short of coins sends nothing.
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // A balance of exactly 2500 is enough; 2499 opens the other popup, and the form stays open
    // with its draft.
    if (user.CoinBalance() < CreationPrice) {
        if (auto* popup = ScreenRegistry::Instance()->GetScreen<NotEnoughCurrencyPopup>("GuildNotEnoughCoinsPopup"))
            popup->Show(user.CoinBalance(), CreationPrice);
        return;
    }
    // Set before sending, so a second press while the reply is awaited stops at the check above. A
    // failure only clears it, which leaves the form open for another try.
    SetBusy(true);
    TakeFields();
    Guild::CreateGuild(m_working,
                       {this,
                        [this](const std::string& guildId) {
                            // From here on CreateMode is false; the next Show sets the id anew.
                            m_guildId = guildId;
                            SetBusy(false);
                            Close();
                        }},
                       {this, [this] { SetBusy(false); }});
}

void EditGuildPopup::UI_Save() {
    // Without an id there is no guild to update, hence the extra check for the mode.
    if (m_busy || !m_valid || CreateMode())
        return;
    SetBusy(true);
    TakeFields();
    Guild::UpdateGuildDetails(m_guildId, m_working,
                              {this,
                               [this] {
                                   SetBusy(false);
                                   Close();
                               }},
                              {this, [this] { SetBusy(false); }});
}

void EditGuildPopup::Close() {
    if (m_Screen)
        m_Screen->UI_Close();
}

void ShowCreateOrEditGuildPopup::UI_ShowCreateOrEditGuildPopup() {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<EditGuildPopup>())
        popup->UI_ShowForLocalPlayer();
}

} // namespace Stonefray
