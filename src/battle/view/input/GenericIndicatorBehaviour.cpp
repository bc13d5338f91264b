/*
 * Drives the popups with one timer: Spawn places them and resets it, and Update ages, fades and
 * moves them until they destroy their own object. The derived popup adds two labels that share the
 * base's alpha, so its Update has to run the base first. While the debug setting for HUD popups is
 * off, both steps destroy the object instead.
 */
#include "battle/view/input/GenericIndicatorBehaviour.h"

#include "battle/view/input/BoardPointing.h"
#include "data/GlobalConfig.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// Null parts are skipped, so a template may lack the label, the image or the sprite.
void Fade(float alpha, const auto&... parts) {
    ((parts ? parts->SetAlpha(alpha) : void()), ...);
}

} // namespace

void GenericIndicatorBehaviour::Spawn(Vector3 worldPos) {
    if (!GlobalConfig::Debug::ShowHUDPopups())
        return Destroy(&Owner());
    Owner().SetPosition(worldPos);
    Owner().SetRotation(BoardPointing::LocalReading());
    Owner().SetActive(true);
    m_Timer = 0;
    m_TextMesh = GetComponent<Label>();
    m_Image = GetComponentInChildren<Image>();
    m_SpriteRenderer = GetComponentInChildren<SpriteRenderer>();
}

void GenericIndicatorBehaviour::Update() {
    m_Timer += Time::Delta();
    if (m_Timer >= m_Lifetime || !GlobalConfig::Debug::ShowHUDPopups())
        return Destroy(&Owner());
    // With the default times of 0.5 and 1, a timer of 0.75 gives an alpha of 0.5.
    m_Alpha = 1 - InverseLerp(AlphaFadeStartTime, m_Lifetime, m_Timer);
    Fade(m_Alpha, m_TextMesh, m_Image, m_SpriteRenderer);
    // The step is turned by the rotation from Spawn, so the popup rises along its own up axis, one
    // unit per second.
    Owner().SetPosition(Owner().Position() + Owner().Rotation() * Vector3{0, Time::Delta(), 0});
}

void SpendManaIndicatorBehaviour::Spawn(Vector3 worldPos, std::string_view unitNameTerm, int deltaAmount) {
    GenericIndicatorBehaviour::Spawn(worldPos);
    // A negative number brings its own sign, so just gains need one added: 3 becomes "+3", -4
    // stays "-4".
    SetRawText(m_CostTextObj, fmt::format("{}{}", deltaAmount > 0 ? "+" : "", deltaAmount));
    if (!unitNameTerm.empty())
        SetLocalisationTerm(m_NameTextObj, unitNameTerm);
}

void SpendManaIndicatorBehaviour::OnLook(const LookEvent& event) {
    if (event.kind == LookEvent::Kind::Gained)
        Spawn(Owner().Position(), "", RoundToInt(event.value));
}

void SpendManaIndicatorBehaviour::Update() {
    GenericIndicatorBehaviour::Update();
    Fade(m_Alpha, m_CostTextObj, m_NameTextObj);
}

} // namespace Stonefray
