/*
 * Edits a guild badge on a working copy. Each selector builds one button per entry of the badge
 * configuration, and a click travels from button to selector to popup, which writes the index into
 * the copy and calls Draw. Draw pushes the copy back out to the preview, the colour swatches and
 * the selectors through setters that raise no event, so the loop ends there. One colour selector
 * serves three fields of the badge, and m_colourField says which of them it edits at the moment.
 */
#include "social/guild/GuildBadgePopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "social/guild/GuildBadge.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

namespace {

/// Empties the root but for the template, and makes one button a choice.
template <class ButtonType>
std::vector<Ref<ButtonType>> MakeButtons(GameObject* root, ButtonType* templateButton, int count) {
    std::vector<Ref<ButtonType>> buttons;
    // With nothing to copy, the list stays empty and the callers' loops over it do nothing.
    if (!templateButton)
        return buttons;
    DestroyAllChildrenExcept(root, &templateButton->Owner());
    // The template itself is not a choice, so it is switched off, and each copy is then switched
    // on explicitly.
    templateButton->Owner().SetActive(false);
    for (int index = 0; index < count; ++index) {
        ButtonType* button = Instantiate(templateButton, root);
        button->Owner().SetActive(true);
        buttons.emplace_back(button);
    }
    return buttons;
}

/// Marks the button whose choice is `index`, and only that one.
template <class ButtonType>
void MarkSelected(const std::vector<Ref<ButtonType>>& buttons, int index, int (ButtonType::*choice)() const) {
    // An index that no button carries clears every mark: with ten buttons, index 12 from a newer
    // configuration selects nothing.
    for (const Ref<ButtonType>& button : buttons)
        if (button)
            button->SetSelected((button.Get()->*choice)() == index);
}

} // namespace

void BadgeColourButton::SetColourIndex(int index) {
    // Stored even without a configuration, so that a click still reports the right index.
    m_colourIndex = index;
    if (const GuildBadgeConfig* config = GuildBadgeConfig::Instance())
        SetColour(m_Image.Get(), config->GetColour(index));
}

void BadgeColourButton::SetSelected(bool selected) {
    ActivateSceneObject(m_Selected.Get(), selected);
}

void BadgeColourSelector::Awake() {
    const GuildBadgeConfig* config = GuildBadgeConfig::Instance();
    m_buttons = MakeButtons(m_Root.Get(), m_Template.Get(), config ? static_cast<int>(config->Colours.size()) : 0);
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->SetColourIndex(index);
        m_buttons[index]->OnClicked.Add(this, &BadgeColourSelector::OnButtonClicked);
    }
    // A choice may have been set before the buttons existed, so the remembered one is marked once
    // they do.
    SetSelectedColour(m_selected);
}

// Raises no event, which lets the popup call it while it is still handling OnColourSelected.
void BadgeColourSelector::SetSelectedColour(int index) {
    m_selected = index;
    MarkSelected(m_buttons, index, &BadgeColourButton::ColourIndex);
}

void BadgeColourSelector::OnButtonClicked(int index) {
    SetSelectedColour(index);
    OnColourSelected(index);
}

void BadgeImageButton::SetImage(ImageType type, int index) {
    m_imageIndex = index;
    if (const GuildBadgeConfig* config = GuildBadgeConfig::Instance())
        SetSprite(m_Image.Get(), type == ImageType::Emblem ? config->GetEmblem(index) : config->GetBackground(index));
}

void BadgeImageButton::SetSelected(bool selected) {
    ActivateSceneObject(m_Selected.Get(), selected);
}

void BadgeImageSelector::Awake() {
    const GuildBadgeConfig* config = GuildBadgeConfig::Instance();
    // Type picks the list to count here and, in SetImage, the list to draw from, so the two must
    // agree. Without a configuration there are no buttons.
    const std::size_t count = !config                                       ? 0
                              : Type == BadgeImageButton::ImageType::Emblem ? config->EmblemImages.size()
                                                                            : config->BackgroundImages.size();
    m_buttons = MakeButtons(m_Root.Get(), m_Template.Get(), static_cast<int>(count));
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        m_buttons[index]->SetImage(Type, index);
        m_buttons[index]->OnClicked.Add(this, &BadgeImageSelector::OnButtonClicked);
    }
    SetSelectedImage(m_selected);
}

void BadgeImageSelector::SetSelectedImage(int index) {
    m_selected = index;
    MarkSelected(m_buttons, index, &BadgeImageButton::ImageIndex);
}

void BadgeImageSelector::OnButtonClicked(int index) {
    SetSelectedImage(index);
    OnImageSelected(index);
}

void GuildBadgePopup::Awake() {
    if (m_BackgroundSelector)
        m_BackgroundSelector->OnImageSelected.Add(this, [this](int index) {
            m_badge.bg = index;
            Draw();
        });
    if (m_EmblemSelector)
        m_EmblemSelector->OnImageSelected.Add(this, [this](int index) {
            m_badge.em = index;
            Draw();
        });
    if (m_ColourSelector)
        m_ColourSelector->OnColourSelected.Add(this, &GuildBadgePopup::OnColourSelected);
}

// The listeners added as lambdas in Awake have no method to name in a removal, so everything
// registered under this object is dropped at once.
void GuildBadgePopup::OnDestroy() {
    if (m_BackgroundSelector)
        m_BackgroundSelector->OnImageSelected.RemoveAll(this);
    if (m_EmblemSelector)
        m_EmblemSelector->OnImageSelected.RemoveAll(this);
    if (m_ColourSelector)
        m_ColourSelector->OnColourSelected.RemoveAll(this);
}

void GuildBadgePopup::Show(const Badge& badge, Callback<> onDone, Callback<const Badge&> onSave) {
    m_badge = badge;
    // Every opening starts on the backing colour, whatever field was edited last. The badge must
    // be copied first, because this reads the selected colour from it.
    UI_ShowBackingColourSelector();
    Draw();
    m_onDone = std::move(onDone);
    m_onSave = std::move(onSave);
    if (m_Screen) {
        // Removing before adding leaves a single registration even if Show is called again before
        // the screen has closed.
        m_Screen->OnClosed.Remove(this, &GuildBadgePopup::OnScreenClosed);
        m_Screen->OnClosed.Add(this, &GuildBadgePopup::OnScreenClosed);
        m_Screen->UI_Show();
    }
}

void GuildBadgePopup::OnScreenClosed() {
    if (m_Screen)
        m_Screen->OnClosed.Remove(this, &GuildBadgePopup::OnScreenClosed);
    m_onSave = {};
    // The member is emptied before the callback runs, so a callback that calls Show again does not
    // have its new callbacks wiped.
    std::exchange(m_onDone, {})();
}

void GuildBadgePopup::Draw() {
    if (m_Preview)
        m_Preview->SetData(m_badge);
    if (const GuildBadgeConfig* config = GuildBadgeConfig::Instance()) {
        SetColour(m_EmblemColourImage.Get(), config->GetColour(m_badge.emCol));
        SetColour(m_BackgroundColourImage.Get(), config->GetColour(m_badge.bgCol));
        SetColour(m_BackingColourImage.Get(), config->GetColour(m_badge.bkCol));
    }
    if (m_BackgroundSelector)
        m_BackgroundSelector->SetSelectedImage(m_badge.bg);
    if (m_EmblemSelector)
        m_EmblemSelector->SetSelectedImage(m_badge.em);
    // Reads the field being edited: while m_colourField is &Badge::bgCol, this is m_badge.bgCol.
    if (m_ColourSelector)
        m_ColourSelector->SetSelectedColour(m_badge.*m_colourField);
}

void GuildBadgePopup::UI_Randomise() {
    if (const GuildBadgeConfig* config = GuildBadgeConfig::Instance())
        config->Randomise(m_badge);
    Draw();
}

// Does not close the screen, so one opening may save more than once.
void GuildBadgePopup::UI_Save() {
    m_onSave(m_badge);
}

// Only redirects the shared colour selector and marks the field's present colour; the badge itself
// is unchanged.
void GuildBadgePopup::ChooseColour(int Badge::*field, const char* titleTerm) {
    m_colourField = field;
    if (m_ColourSelector)
        m_ColourSelector->SetSelectedColour(m_badge.*field);
    SetLocalisationTerm(m_ColourSelectorTitle.Get(), titleTerm);
}

void GuildBadgePopup::UI_ShowBackingColourSelector() {
    // The title terms tell the two background colours apart by number: 2 goes with the backing
    // shape, 1 with the background picture.
    ChooseColour(&Badge::bkCol, "TITLE_BADGE_COLOUR_SELECT_BACKGROUND_2");
}

void GuildBadgePopup::UI_ShowBackgroundColourSelector() {
    ChooseColour(&Badge::bgCol, "TITLE_BADGE_COLOUR_SELECT_BACKGROUND_1");
}

void GuildBadgePopup::UI_ShowEmblemColourSelector() {
    ChooseColour(&Badge::emCol, "TITLE_BADGE_COLOUR_SELECT_EMBLEM");
}

// The index goes to whichever colour field ChooseColour set last.
void GuildBadgePopup::OnColourSelected(int index) {
    m_badge.*m_colourField = index;
    Draw();
}

} // namespace Stonefray
