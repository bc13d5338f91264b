/*
 * Lets the local player edit their name, avatar, banner colours and arena decal colours. Each
 * popup loads the current values from StonefrayUser in OnEnable and leaves the profile alone until
 * the player saves. Name and avatar then go to the backend, and the popup waits for the answer;
 * banner and decal colours are written straight into the user's equips and announced with
 * InvokeOnChanged. Avatar buttons send their choice to the details popup and hear the selection
 * back through its event. The colour popups publish their working copy through shared data
 * sources, whose swatches must exist before one can be marked as equipped.
 */
#include "frontend/profile/ProfileEditors.h"

#include "backend/wrappers/Deck.h"
#include "backend/wrappers/PlayerDetails.h"
#include "data/Identifiers.h"
#include "data/ItemColourTable.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/profile/CosmeticViews.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/Widgets.h"

#include <numeric>

namespace Stonefray {
namespace {

using Analytics::Events::player_details_changed;
using Interaction = Analytics::Events::ui_interact_player_details;

void ShowError(const std::string& message, Callback<> onDismissed = {}) {
    // Without a main frame nothing is shown, and `onDismissed` does not run.
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->ShowErrorPopup(message, std::move(onDismissed));
}

int RandomColour() {
    return Random::Range(0, ItemColourTable::Instance()->NumColours());
}

/// Makes a picker set one colour of an editor's working copy and show it.
template <class Editor, class Details>
void PickInto(const Ref<ItemColourPickerButtonGroup>& picker, Editor& editor, Details& details, int Details::*colour) {
    // The handler keeps references to the editor and its working copy, so `details` must be a
    // member that lives as long as the editor. Loading new values into that same member keeps the
    // handler valid. An editor without this picker is simply left without the handler.
    if (picker)
        picker->OnPickColour.Add(&editor, [&editor, &details, colour](int index) {
            details.*colour = index;
            editor.RefreshUI();
        });
}

} // namespace

void NameValidator::OnTextUpdated(const std::string& newText) {
    // Built at the first check and then kept, so a later change of ValidRegex has no effect on
    // this validator.
    if (!m_validationRegex)
        m_validationRegex.emplace(ValidRegex);
    const std::optional<RegexMatch> match = m_validationRegex->Match(newText);
    // The match must cover the whole text. If the pattern matches just the first 3 characters of a
    // text of 4, the sizes differ and the name is invalid.
    m_IsValid = match && match->Value().size() == newText.size();
    if (ErrorText) {
        ErrorText->Owner().SetActive(!m_IsValid);
        if (!m_IsValid)
            SetRawText(ErrorText.Get(), ValidationError);
    }
    // Raised after every check, not only when the result changes.
    OnValidate(m_IsValid);
}

void UserDetailsPopup::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (m_DisplaNameText) {
        const std::string before = m_DisplaNameText->Text();
        m_DisplaNameText->SetText(user.DisplayName);
        // The field raises nothing when its text stays as it was, and a name never checked would never save: what
        // follows the field (the check, the count) hears the name again.
        if (m_DisplaNameText->Text() == before)
            m_DisplaNameText->OnValueChanged(m_DisplaNameText->Text());
        // Asked directly as well, so the verdict is up to date even if the field's event does not
        // lead to this validator; UI_OnSave refuses a name that has not passed.
        if (m_Validator)
            m_Validator->OnTextUpdated(m_DisplaNameText->Text());
    }
    // Goes through the setter so that avatar buttons already listening move their border to the
    // current avatar.
    SetSelectedAvatarId(user.AvatarId());
    // A successful save leaves the button disabled with its saving text, so each opening has to
    // reset it.
    RestoreSaveButton();
    if (m_ActivateNameEntryOnEnable)
        m_focusName = StartRoutine(FocusNameSoon());
}

Routine UserDetailsPopup::FocusNameSoon() {
    co_await Seconds(0.5f);
    if (m_DisplaNameText) {
        EventSystem::Current().SetSelected(&m_DisplaNameText->Owner());
        m_DisplaNameText->Activate();
    }
}

void UserDetailsPopup::OnDisable() {
    // Stops the half-second wait, so a popup closed early does not pull the focus to its hidden
    // name field.
    m_focusName.Stop();
    Interaction::Submit(Interaction::location::close);
}

void UserDetailsPopup::RestoreSaveButton() {
    if (m_SaveButton) {
        m_SaveButton->SetText("BUTTON_SAVE");
        m_SaveButton->SetInputEnabled(true);
    }
}

void UserDetailsPopup::Show() {
    // Inactive children are searched too, because the screen to be shown may still be hidden.
    if (MenuScreen* screen = GetComponentInChildren<MenuScreen>(Search::IncludeInactive))
        screen->UI_Show();
}

void UserDetailsPopup::UI_BeginEditingName() {
    Interaction::Submit(Interaction::location::name);
}

void UserDetailsPopup::SetSelectedAvatarId(int avatarId) {
    // The choice stays in the popup until UI_OnSave sends it. It is stored before the event fires,
    // so listeners that ask for the selected avatar get the new one.
    m_AvatarId = avatarId;
    OnSelectedAvatarChanged(avatarId);
}

void UserDetailsPopup::UI_OnSave() {
    // The button is disabled while a save is under way, so this also stops a second request from a
    // call that did not come through the button.
    if (m_SaveButton && !m_SaveButton->InputEnabled())
        return;
    // A missing validator blocks the save just as an invalid name does, only with an empty
    // message.
    if (!m_Validator || !m_Validator->IsValid())
        return ShowError(m_Validator ? m_Validator->Message() : std::string());
    Interaction::Submit(Interaction::location::save);

    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const std::string name = m_DisplaNameText ? m_DisplaNameText->Text() : user.DisplayName;
    // Both comparisons are made before the request: by the time the answer arrives the user may
    // already hold the new values, and no difference would be found.
    const bool changedName = name != user.DisplayName;
    const bool changedAvatar = m_AvatarId != user.AvatarId();
    if (m_SaveButton) {
        m_SaveButton->SetText("BUTTON_SAVING");
        m_SaveButton->SetInputEnabled(false);
    }
    // Sent even when neither value has changed; the two flags only decide which analytics events
    // follow.
    BackendWrapper::PlayerDetails::UpdateUserDetails(
        name, m_AvatarId, {this, [this, changedName, changedAvatar](bool success, const std::string& message) {
                               // The button comes back when the player dismisses the error, so no
                               // new save can start while the message is open.
                               if (!success)
                                   return ShowError(message, {this, [this] { RestoreSaveButton(); }});
                               if (MenuScreen* screen = GetComponent<MenuScreen>())
                                   screen->UI_Close();
                               // Submitted only after success, one event per changed value: a new
                               // name with the old avatar sends one, both send two.
                               if (changedName)
                                   player_details_changed().Submit(player_details_changed::event_type::name);
                               if (changedAvatar)
                                   player_details_changed().Submit(player_details_changed::event_type::avatar_id);
                           }});
}

void AvatarSelectButton::Awake() {
    m_avatarImage = GetComponentInChildren<AvatarImage>(Search::IncludeInactive);
    // The popup is usually looked up while closed, hence the search among inactive objects. All
    // later uses check for null, so the button also works without one.
    m_userDetailsPopup = Scenes::Find<UserDetailsPopup>(Search::IncludeInactive);
}

void AvatarSelectButton::OnEnable() {
    if (m_userDetailsPopup) {
        m_userDetailsPopup->OnSelectedAvatarChanged.Add(this, &AvatarSelectButton::OnSelectedAvatarChanged);
        // The event tells only of later changes, so the present selection is applied by hand.
        OnSelectedAvatarChanged(m_userDetailsPopup->SelectedAvatarId());
    }
}

void AvatarSelectButton::OnDisable() {
    if (m_userDetailsPopup)
        m_userDetailsPopup->OnSelectedAvatarChanged.RemoveAll(this);
}

void AvatarSelectButton::Update() {
    // The border also depends on the avatar this button shows, and no handler here hears of a
    // change to that, so the comparison is repeated every frame.
    if (m_userDetailsPopup)
        OnSelectedAvatarChanged(m_userDetailsPopup->SelectedAvatarId());
}

int AvatarSelectButton::AvatarId() const {
    return m_avatarImage ? m_avatarImage->AvatarId() : 0;
}

void AvatarSelectButton::OnSelectedAvatarChanged(int avatarId) {
    // The check against 0 matters: a button without an image reports 0 and would otherwise light
    // up whenever the selected id is 0 as well.
    if (m_SelectedBorder)
        m_SelectedBorder->SetActive(AvatarId() != 0 && avatarId == AvatarId());
}

void AvatarSelectButton::UI_SelectAvatar() {
    // Only an avatar the player owns at least once can be chosen.
    if (!m_userDetailsPopup || StonefrayUser::GetLocalUser().GetInventoryItemCount(AvatarId()) <= 0)
        return;
    m_userDetailsPopup->SetSelectedAvatarId(AvatarId());
    Interaction::Submit(Interaction::location::avatar);
}

void AvatarSelectionContainer::Awake() {
    IsDeprecated(*this);
}

void DisplayNameText::Start() {
    IsDeprecated(*this);
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Written once by hand, since the handler below runs only when the details change. It stays
    // registered while the text is disabled and is removed in OnDestroy.
    SetRawText(NameText.Get(), user.DisplayName);
    user.OnDetailsChanged.Add(this,
                              [this](StonefrayUser& changed) { SetRawText(NameText.Get(), changed.DisplayName); });
}

void DisplayNameText::OnDestroy() {
    StonefrayUser::GetLocalUser().OnDetailsChanged.RemoveAll(this);
}

void ColourSwatches::Populate(DataArray<ItemColourValues>& swatches) {
    const ItemColourTable& palette = *ItemColourTable::Instance();
    // One swatch per palette colour, numbered from 0: a palette of 3 gives 0, 1 and 2. These
    // numbers are what the pickers and the equips store, so they must match the palette's order.
    std::vector<int> indices(palette.NumColours());
    std::iota(indices.begin(), indices.end(), 0);
    swatches.SetFrom(indices, [&](ItemColourValues& swatch, int index) {
        swatch.Colour.SetValue(palette.GetColour(index));
        swatch.ColourIndex.SetValue(index);
        // None is marked yet; SetEquippedColour does that once the editor knows its colours.
        swatch.IsEquipped.SetValue(false);
    });
}

void ColourSwatches::SetEquippedColour(const DataArray<ItemColourValues>& swatches, int newEquipped) {
    // Goes over all swatches, so the old mark is cleared in the same pass that sets the new one.
    // An index outside the palette leaves none marked.
    for (const auto& swatch : swatches.GetTypedValue())
        if (swatch)
            swatch->IsEquipped.SetValue(swatch->ColourIndex.GetTypedValue() == newEquipped);
}

void EditBannerDataSource::Populate() {
    ColourSwatches::Populate(BackgroundColours);
    ColourSwatches::Populate(Foreground1Colours);
    ColourSwatches::Populate(Foreground2Colours);
}

void EditArenaDecalDataSource::Populate() {
    ColourSwatches::Populate(Foreground1Colours);
    ColourSwatches::Populate(Foreground2Colours);
}

void EditBannerPopup::Awake() {
    // Must come before the first RefreshUI, which marks swatches that have to exist by then.
    EditBannerDataSource::Instance().Populate();
    using Banner = PublicUserProfileEquips::BannerDetails;
    PickInto(BackgroundColourPicker, *this, m_bannerDetails, &Banner::BackgroundColour);
    PickInto(Foreground1ColourPicker, *this, m_bannerDetails, &Banner::ForegroundColour1);
    PickInto(Foreground2ColourPicker, *this, m_bannerDetails, &Banner::ForegroundColour2);
}

void EditBannerPopup::OnEnable() {
    // A fresh copy on each opening discards colours that were tried earlier but not saved.
    m_bannerDetails = StonefrayUser::GetLocalUser().Equips().Banner;
    RefreshUI();
}

void EditBannerPopup::RefreshUI() {
    EditBannerDataSource& source = EditBannerDataSource::Instance();
    // Publishes the whole working copy, so the preview follows each pick before anything is saved.
    source.BannerDetails.SetValue(m_bannerDetails);
    ColourSwatches::SetEquippedColour(source.BackgroundColours, m_bannerDetails.BackgroundColour);
    ColourSwatches::SetEquippedColour(source.Foreground1Colours, m_bannerDetails.ForegroundColour1);
    ColourSwatches::SetEquippedColour(source.Foreground2Colours, m_bannerDetails.ForegroundColour2);
}

void EditBannerPopup::UI_Random() {
    // The three draws are independent, so colours may coincide. The refresh waits until all are
    // set, so no half-changed banner is shown.
    m_bannerDetails.BackgroundColour = RandomColour();
    m_bannerDetails.ForegroundColour1 = RandomColour();
    m_bannerDetails.ForegroundColour2 = RandomColour();
    RefreshUI();
}

void EditBannerPopup::UI_Save() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Only the colours are copied back, which leaves any other banner fields as the user has them
    // now, not as they were when the popup opened.
    user.Equips().Banner.BackgroundColour = m_bannerDetails.BackgroundColour;
    user.Equips().Banner.ForegroundColour1 = m_bannerDetails.ForegroundColour1;
    user.Equips().Banner.ForegroundColour2 = m_bannerDetails.ForegroundColour2;
    // Assigning the fields tells nobody, so listeners learn of the new colours through this call.
    user.InvokeOnChanged();
}

void EditArenaDecalPopup::Awake() {
    // As with the banner, the swatches must be there before OnEnable marks the equipped ones. The
    // decal has two colours and no background.
    EditArenaDecalDataSource::Instance().Populate();
    using Decal = PublicUserProfileEquips::ArenaDecalDetails;
    PickInto(Foreground1ColourPicker, *this, m_arenaDecalDetails, &Decal::ForegroundColour1);
    PickInto(Foreground2ColourPicker, *this, m_arenaDecalDetails, &Decal::ForegroundColour2);
}

void EditArenaDecalPopup::OnEnable() {
    // Picks and random colours alter this copy alone until UI_Save.
    m_arenaDecalDetails = StonefrayUser::GetLocalUser().Equips().ArenaDecal;
    RefreshUI();
}

void EditArenaDecalPopup::RefreshUI() {
    EditArenaDecalDataSource& source = EditArenaDecalDataSource::Instance();
    source.ArenaDetails.SetValue(m_arenaDecalDetails);
    ColourSwatches::SetEquippedColour(source.Foreground1Colours, m_arenaDecalDetails.ForegroundColour1);
    ColourSwatches::SetEquippedColour(source.Foreground2Colours, m_arenaDecalDetails.ForegroundColour2);
}

void EditArenaDecalPopup::UI_Random() {
    m_arenaDecalDetails.ForegroundColour1 = RandomColour();
    m_arenaDecalDetails.ForegroundColour2 = RandomColour();
    RefreshUI();
}

void EditArenaDecalPopup::UI_Save() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Copies the two colours rather than the whole struct, so other decal details are not
    // overwritten with older values.
    user.Equips().ArenaDecal.ForegroundColour1 = m_arenaDecalDetails.ForegroundColour1;
    user.Equips().ArenaDecal.ForegroundColour2 = m_arenaDecalDetails.ForegroundColour2;
    user.InvokeOnChanged();
}

} // namespace Stonefray
