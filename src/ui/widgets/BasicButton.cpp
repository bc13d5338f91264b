#include "ui/widgets/BasicButton.h"

#include "audio/SoundCue.h"
#include "data/GlobalConfig.h"
#include "engine/core/Lint.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"

namespace Stonefray {
namespace {

std::optional<Vector2> SizeOf(BasicButton::ButtonSize size, const Sprite* background) {
    using enum BasicButton::ButtonSize;
    switch (size) {
    case Rect_333x64: return Vector2(333, 64);
    case Rect_340x170: return Vector2(340, 170);
    case Rect_200x100: return Vector2(200, 100);
    case Rect_60x60: return Vector2(60, 60);
    case Rect_54x54: return Vector2(54, 54);
    case Rect_385x184: return Vector2(385, 184);
    default: return background ? std::optional(background->Size()) : std::nullopt;
    }
}

} // namespace

void ButtonNotificationComponent::SetNotificationCount(int count) {
    m_notificationCount = count;
    Owner().SetActive(count > 0);
    if (NotificationCountText)
        NotificationCountText->SetText(ToText(count, "N0"));
}

void BasicButton::Awake() {
    if (Button* button = m_SubElements.m_Button)
        button->OnClick().Listeners.Add(this, [this](const Variant&) { Click(); });
    ApplyConfig();
}

void BasicButton::OnEnable() {
    if (m_inputEnabled)
        EnableInput();
}

void BasicButton::SetInputEnabled(bool enabled) {
    m_inputEnabled = enabled;
    SetInteractable(enabled);
}

void BasicButton::SetInteractable(bool interactable) {
    if (m_SubElements.m_Button)
        m_SubElements.m_Button->SetInteractable(interactable);
    if (m_SubElements.m_BackgroundImage)
        m_SubElements.m_BackgroundImage->SetDesaturate(interactable ? 0 : 1);
}

void BasicButton::SetText(const std::string& text) {
    m_Text = text;
    ApplyConfig();
}

void BasicButton::SetBackgroundImage(Ref<Sprite> sprite) {
    m_BackgroundImage = sprite;
    ApplyConfig();
}

void BasicButton::SetNotificationCount(int count) {
    m_NotificationCount = count;
    if (!NotificationComponent && count > 0)
        if (GameObject* badge = Instantiate(GlobalConfig::Instance()->ButtonNotificationComponent.Get(), &Owner()))
            NotificationComponent = badge->GetComponent<ButtonNotificationComponent>();
    if (NotificationComponent)
        NotificationComponent->SetNotificationCount(count);
}

void BasicButton::Click() {
    if (m_UseOnce)
        DisableInput();
    PlaySound(m_ClickedSound);
    // A copy, because one of its calls may end a ButtonHijacker's turn.
    const AuthoredEvent onClicked = m_OnClicked;
    onClicked();
}

void BasicButton::ApplyConfig() {
    ApplySize();
    if (m_SubElements.m_BackgroundImage)
        m_SubElements.m_BackgroundImage->SetSprite(m_BackgroundImage);
    if (ColourSetter* setter = m_SubElements.m_TextColourSetter;
        setter && setter->Colour() != m_TextColour.m_ColourName)
        setter->SetColour(m_TextColour.m_ColourName);
    ApplyLabel();
    SetNotificationCount(m_NotificationCount);
}

void BasicButton::ApplyConfig(const BasicButtonConfig& config) {
    if (!config.Text.empty())
        m_Text = config.Text;
    if (config.BackgroundImage)
        m_BackgroundImage = config.BackgroundImage;
    if (config.ClickedSound)
        m_ClickedSound = config.ClickedSound;
    m_TextColour = config.TextColour;
    m_Size = config.Size;
    ApplyConfig();
}

void BasicButton::ApplySize() {
    RectTransform* content = m_SubElements.m_Content;
    if (!content || m_Size == ButtonSize::CustomSize)
        return;
    content->FillParent();
    content->Owner().SetLocalScale(Vector3(1));
    if (const std::optional<Vector2> size = SizeOf(m_Size, m_BackgroundImage))
        RectTransform::Of(Owner()).SetSize(*size);
}

void BasicButton::ApplyLabel() {
    if (Label* label = m_SubElements.m_Text) {
        label->Owner().SetActive(m_LocaliseLabel || !m_Text.empty());
        label->SetText(m_LocaliseLabel ? GetTranslation(m_Text) : m_Text);
    }
}

void BasicButton::Validate(Lint& lint) const {
    if (m_LocaliseLabel)
        lint.RequireTerm(*this, m_Text);
    if (m_SubElements.m_TextColourSetter)
        m_TextColour.Validate(lint, *this);
}

} // namespace Stonefray
