/*
 * Shows the state of each side's wall and the hits on it. WallController and ScoreIndicator read
 * the player's points every frame and react to changes, while the avatar, the overlay and the
 * spawner react to the damage event and pick out the side they care about. BoardScoreController
 * listens to the game's own wall-hit event instead, because it needs the position and amount of
 * the hit.
 */
#include "battle/view/hud/Walls.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ObjectPooler.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void WallController::Start() {
    // Picks a look before any points are known; Update replaces it only when the points fall.
    SetForPoints(10);
}

int WallController::CurrentPoints() const {
    const Ref<Player> player = m_LocalPlayer ? Player::GetLocalPlayer() : Player::GetRemotePlayer();
    // Points below zero are raised to 0, which leaves -1 free to mean that there is no player.
    return player ? std::max(player->HitPoints, 0) : -1;
}

// Each state is judged alone: overlapping ranges show several objects at once, and points outside
// every range hide them all.
void WallController::SetForPoints(int points) {
    for (const DamageState& state : m_DamageStates)
        if (state.m_VisualObject) {
            const bool show = state.m_ScoreRange.m_Min <= points && points <= state.m_ScoreRange.m_Max;
            if (state.m_VisualObject->ActiveSelf() != show)
                state.m_VisualObject->SetActive(show);
        }
}

void WallController::Update() {
    const int points = CurrentPoints();
    // A player who disappears reads as -1, which must not pass for a loss. One who appears goes
    // from -1 upwards, so that is no hit either.
    if (points != -1 && points < m_PreviousPoints) {
        SetForPoints(points);
        HurtFlash();
    }
    m_PreviousPoints = points;
    AdvanceFlash();
}

void WallController::AdvanceFlash() {
    if (m_HurtFlashTimer <= 0)
        return;
    m_HurtFlashTimer = std::max(m_HurtFlashTimer - Time::Delta(), 0.0f);
    const Color red{1, 0.36f, 0.36f, 1};
    // The factor 4 is one over FlashSeconds: 0.25 seconds left gives full red, and 0.125 gives
    // half, with green and blue at 0.68. The step that reaches zero still paints plain white, and
    // later frames return early.
    const Color colour = Lerp(Color::White(), red, std::clamp(m_HurtFlashTimer * 4, 0.0f, 1.0f));
    for (const DamageState& state : m_DamageStates)
        if (state.m_VisualObject && state.m_VisualObject->ActiveSelf())
            ModelRenderer::SetAll(*state.m_VisualObject, &Renderer::m_Color, colour);
}

Animator* WallAvatarController::GetAnimator() {
    if (!m_animator) {
        m_animator = GetComponentInChildren<Animator>();
        // PlayAnim calls back into GetAnimator, which ends at once because m_animator is already
        // set. If none is found, the next call searches again.
        if (m_animator)
            PlayAnim(Anims::throne_idle);
    }
    return m_animator.Get();
}

void WallAvatarController::PlayAnim(Anims anim) {
    Animator* animator = GetAnimator();
    if (!animator)
        return;
    // Clears the last trigger in case the animator has not used it yet, so that it cannot fire
    // after the new one.
    if (!m_prevAnimTrigger.empty())
        animator->ResetTrigger(m_prevAnimTrigger);
    // The enumerator's name is the trigger's name, so renaming one means renaming it in the
    // animator too.
    m_prevAnimTrigger = std::string(EnumName(anim));
    animator->SetTrigger(m_prevAnimTrigger);
}

void WallAvatarController::OnPlayerSet(Player& player) {
    // Keeps one subscription when the panel is enabled again and OnPlayerSet repeats.
    GameManager::OnPlayerTakeDamage.Remove(this, &WallAvatarController::OnPlayerTakeDamage);
    GameManager::OnPlayerTakeDamage.Add(this, &WallAvatarController::OnPlayerTakeDamage);
    m_owningPlayer = &player;
    PlayAnim(Anims::throne_idle);
}

void WallAvatarController::OnDestroy() {
    GameManager::OnPlayerTakeDamage.Remove(this, &WallAvatarController::OnPlayerTakeDamage);
}

void WallAvatarController::OnPlayerTakeDamage(Player& took, Player&, int) {
    if (&took != m_owningPlayer.Get())
        return;
    PlayAnim(took.HitPoints <= 0 ? Anims::throne_death : Anims::throne_hit);
}

// A hit of 3 writes one full heart and one half heart. Without a text mesh the indicator is still
// placed, but bears no hearts.
void WallDamageIndicatorBehaviour::Spawn(Vector3 worldPos, int damageAmount) {
    GenericIndicatorBehaviour::Spawn(worldPos);
    if (!m_TextMesh)
        return;
    std::string text;
    for (int heart = 0; heart < damageAmount / 2; ++heart)
        text += "<sprite name=FullHeart>";
    if (damageAmount % 2 != 0)
        text += "<sprite name=HalfHeart>";
    SetRawText(m_TextMesh, text);
}

void WallDamageOverlay::Awake() {
    GameManager::OnPlayerTakeDamage.Add(this, &WallDamageOverlay::OnPlayerTakeDamage);
    m_animator = GetComponent<Animator>();
}

void WallDamageOverlay::OnDestroy() {
    GameManager::OnPlayerTakeDamage.Remove(this, &WallDamageOverlay::OnPlayerTakeDamage);
}

void WallDamageOverlay::OnPlayerTakeDamage(Player& took, Player&, int) {
    // Setting both flags reacts to either side's damage; setting neither reacts to none.
    if ((Local && took.IsLocalPlayer()) || (Remote && !took.IsLocalPlayer()))
        Trigger();
}

void WallDamageOverlay::Trigger() {
    if (!m_animator)
        return;
    m_animator->ResetTrigger("play");
    m_animator->SetTrigger("play");
}

void SpawnOnPlayerScore::OnEnable() {
    GameManager::OnPlayerTakeDamage.Add(this, &SpawnOnPlayerScore::OnPlayerTakeDamage);
}

void SpawnOnPlayerScore::OnDisable() {
    GameManager::OnPlayerTakeDamage.Remove(this, &SpawnOnPlayerScore::OnPlayerTakeDamage);
}

void SpawnOnPlayerScore::OnPlayerTakeDamage(Player& took, Player&, int) {
    // The flags name the side that scores, not the one hurt: LocalPlayer answers damage to the
    // opponent, RemotePlayer damage to the local player.
    if ((LocalPlayer && !took.IsLocalPlayer()) || (RemotePlayer && took.IsLocalPlayer()))
        Trigger();
}

void SpawnOnPlayerScore::Trigger() {
    if (Template)
        Instantiate(Template.Get(), Owner().Parent());
}

Ref<BoardScoreController> BoardScoreController::Instance() {
    return Scenes::Find<BoardScoreController>();
}

void BoardScoreController::Start() {
    // The event belongs to the game instance, so the game must exist by now for hits to be heard.
    if (const Ref<GameManager> game = GameManager::Instance())
        game->OnWallHit.Add(this, &BoardScoreController::OnWallHit);
}

void BoardScoreController::OnWallHit(Vector3 position, int amount) {
    FlashBoard(position);
    if (!m_WallDamageIndicatorTemplate)
        return;
    const Ref<GameManager> game = GameManager::Instance();
    GameObject* copy = Instantiate(&m_WallDamageIndicatorTemplate->Owner(), game->m_DynamicObjectsRoot.Get());
    copy->GetComponent<WallDamageIndicatorBehaviour>()->Spawn(position, amount);
}

void BoardScoreController::FlashBoard(Vector3 pos) {
    if (!LaneSquareFlashPool)
        return;
    GameObject* flash = LaneSquareFlashPool->GetObject();
    if (!flash)
        return;
    flash->SetActive(true);
    // Takes the hit's place on the board but keeps the flash's own height.
    flash->SetPosition({pos.x, flash->Position().y, pos.z});
}

void ScoreIndicator::Start() {
    // The text and the remembered score must agree, since UpdateDisplayedScore writes only on a
    // difference: a player at 0 would otherwise keep the label's earlier text.
    SetText("0");
    m_PrevScore = 0;
    UpdateDisplayedScore();
}

void ScoreIndicator::SetText(std::string_view text) {
    for (Label* label : {m_ScoreTextBasic.Get(), m_ScoreTextRich.Get()})
        SetRawText(label, text);
}

void ScoreIndicator::UpdateDisplayedScore() {
    const Ref<Player> player = m_LocalPlayer ? Player::GetLocalPlayer() : Player::GetRemotePlayer();
    if (!player)
        return;
    const int hp = player->HitPoints;
    if (m_ScoreBar) {
        const Ref<GameManager> game = GameManager::Instance();
        const int start = game ? game->StartingPlayerHitPoints : 10;
        // A mode without starting points would divide by none: its bar shows empty.
        const float fill = start > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(start), 0.0f, 1.0f) : 0;
        // Only the chosen axis shrinks: 4 of 10 points scale it to 0.4.
        m_ScoreBar->Owner().SetLocalScale(m_FillAxis == FillAxis::Axis_Y ? Vector3{1, fill, 1} : Vector3{fill, 1, 1});
        Color colour = LerpUnclamped(m_EmptyColor, m_FullColor, fill);
        if (hp <= PulseAtPoints) {
            m_PulseTimer += Time::Delta() * 10;
            // Brings the sine from -1..1 into 0.5..1, so the bar dims to half brightness at most
            // and never goes black.
            const float factor = (std::sin(m_PulseTimer) + 1) * 0.5f * 0.5f + 0.5f;
            colour = Color{colour.r * factor, colour.g * factor, colour.b * factor, 1};
        }
        m_ScoreBar->SetColour(colour);
    }
    if (hp != m_PrevScore) {
        SetText(std::to_string(hp));
        m_PrevScore = hp;
    }
}

} // namespace Stonefray
