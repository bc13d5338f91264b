/*
 * Feeds the battle panels that follow one side's player. The base component listens for players
 * while enabled, keeps the one on its own side and hands it to OnPlayerSet. The heart bar then
 * works from two sources: damage events repaint the hearts, while Update watches the maximum and
 * resizes the row. The name label and RobotScreen look up their player themselves, frame by frame.
 * HeartsStatFormatter stands apart and turns an amount into sprite tags by the same rule of two
 * points to a heart.
 */
#include "battle/view/hud/PlayerPanels.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "data/profile/PublicUserProfile.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void PlayerBaseInfoComponent::OnEnable() {
    if (!IsLive()) {
        IsDeprecated(*this);
        return;
    }
    // Players made later arrive through the event and existing ones through the direct calls
    // below, so OnPlayerSet runs again whenever the panel is enabled again.
    GameManager::OnPlayerAddedToGame.Add(this, &PlayerBaseInfoComponent::OnPlayerAddedToGame);
    // The players may already exist.
    if (const Ref<Player> local = Player::GetLocalPlayer())
        OnPlayerAddedToGame(*local);
    if (const Ref<Player> remote = Player::GetRemotePlayer())
        OnPlayerAddedToGame(*remote);
}

void PlayerBaseInfoComponent::OnDisable() {
    GameManager::OnPlayerAddedToGame.Remove(this, &PlayerBaseInfoComponent::OnPlayerAddedToGame);
}

void PlayerBaseInfoComponent::OnPlayerAddedToGame(Player& player) {
    // Two yes-or-no answers are compared: an Opponent panel given the remote player compares false
    // with false, which is a match.
    const bool wanted = (ForPlayer == PlayerType::Local) == player.IsLocalPlayer();
    if (!wanted)
        return;
    m_Player = &player;
    OnPlayerSet(player);
}

void HeartBarHeart::SetState(HeartState state) {
    const HeartState previous = std::exchange(m_state, state);
    Sprite* sprite = state == HeartState::Full       ? FullHeart.Get()
                     : state == HeartState::HalfFull ? HalfHeart.Get()
                                                     : EmptyHeart.Get();
    Stonefray::SetSprite(FillImage, sprite);
    // The enumerators run from Empty to Full, so a smaller value means a loss. Full to HalfFull
    // plays the trigger; a refill or an unchanged state does not.
    if (state < previous)
        SetAnimTrigger("damaged");
}

void HeartBarHeart::SetAnimTrigger(const std::string& trigger) {
    if (m_Animator)
        m_Animator->SetTrigger(trigger);
}

void HeartBarController::Awake() {
    for (HeartBarHeart* heart : GetComponentsInChildren<HeartBarHeart>()) {
        m_hearts.emplace_back(heart);
        heart->SetState(HeartBarHeart::HeartState::Full);
    }
}

// The damage subscription is made in OnPlayerSet and ends here rather than in OnDisable, so a
// disabled bar still follows hits.
void HeartBarController::OnDestroy() {
    GameManager::OnPlayerTakeDamage.Remove(this, &HeartBarController::OnPlayerTakeDamage);
}

void HeartBarController::OnPlayerSet(Player& player) {
    // Removing first keeps a single subscription when OnPlayerSet runs again; a second one would
    // handle each hit twice.
    GameManager::OnPlayerTakeDamage.Remove(this, &HeartBarController::OnPlayerTakeDamage);
    GameManager::OnPlayerTakeDamage.Add(this, &HeartBarController::OnPlayerTakeDamage);
    UpdateHeartImages(ShownHitPoints());
}

int HeartBarController::ShownHitPoints() const {
    const Player* player = GetPlayer();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return player ? std::clamp(player->HitPoints, 0, std::max(player->MaxHitPoints, 0)) : 0;
}

void HeartBarController::Update() {
    const Player* player = GetPlayer();
    // The remembered maximum starts at -1, so the first player seen gets past this test even with
    // a maximum of 0.
    if (!player || player->MaxHitPoints == m_lastMaxHitPoints)
        return;
    CheckHeartCount(player->MaxHitPoints);
    m_lastMaxHitPoints = player->MaxHitPoints;
    // Hearts that were just added would otherwise look like the template until the next hit.
    UpdateHeartImages(ShownHitPoints());
}

void HeartBarController::CheckHeartCount(int maxHitPoints) {
    // Halves and rounds up: 7 points give 3 + 1 = 4 hearts. A negative maximum counts as 0, since
    // the cast would turn it into a huge size.
    const size_t wanted = static_cast<size_t>(std::max(maxHitPoints, 0) / 2 + std::max(maxHitPoints, 0) % 2);
    // The template and container belong in the condition: without them nothing can be added and
    // the loop would not end.
    while (m_hearts.size() < wanted && HeartTemplate && HeartsContainer) {
        GameObject* copy = Instantiate(&HeartTemplate->Owner(), HeartsContainer.Get());
        copy->SetActive(true);
        m_hearts.emplace_back(copy->GetComponent<HeartBarHeart>());
    }
    while (m_hearts.size() > wanted && !m_hearts.empty()) {
        if (m_hearts.back())
            Destroy(&m_hearts.back()->Owner());
        m_hearts.pop_back();
    }
}

// With 5 points and 4 hearts, the first two are full, the third half full and the last empty.
// Points beyond the row are ignored, which matters when OnPlayerSet paints before Update has
// resized it.
void HeartBarController::UpdateHeartImages(int showHitPoints) {
    using State = HeartBarHeart::HeartState;
    const size_t count = m_hearts.size();
    size_t index = 0;
    const size_t full = std::min(static_cast<size_t>(std::max(showHitPoints, 0) / 2), count);
    for (; index < full; ++index)
        if (m_hearts[index])
            m_hearts[index]->SetState(State::Full);
    if (showHitPoints % 2 == 1 && index < count) {
        if (m_hearts[index])
            m_hearts[index]->SetState(State::HalfFull);
        ++index;
    }
    for (; index < count; ++index)
        if (m_hearts[index])
            m_hearts[index]->SetState(State::Empty);
}

void HeartBarController::SetAllHeartsTrigger(const std::string& trigger) {
    if (trigger.empty())
        return;
    for (const Ref<HeartBarHeart>& heart : m_hearts)
        if (heart)
            heart->SetAnimTrigger(trigger);
}

void HeartBarController::OnPlayerTakeDamage(Player& playerThatTookDamage, Player&, int) {
    if (&playerThatTookDamage != GetPlayer())
        return;
    const int hitPoints = ShownHitPoints();
    UpdateHeartImages(hitPoints);
    // The last-heart test comes first because its range lies inside the low one. With the default
    // limits, 2 points give the last-heart warning, 3 or 4 the low one, and 5 none.
    if (hitPoints <= LastHeartCount)
        SetAllHeartsTrigger(LastHeartWarning);
    else if (hitPoints <= LowHeartsCount)
        SetAllHeartsTrigger(LowWarning);
}

void PlayerNameLabel::Update() {
    const Ref<Player> player = m_Opponent ? Player::GetRemotePlayer() : Player::GetLocalPlayer();
    if (!player || !player->Details.m_Profile)
        return;
    SetRawText(m_Text, player->Profile().DisplayName);
    // Disabling itself ends the polling once the name is written.
    SetEnabled(false);
}

void PlayerNameLabel::ForcePlayerName(std::string_view name) {
    SetRawText(m_Text, name);
    // Keeps a later Update from writing the profile's name over this one.
    SetEnabled(false);
}

void GamePlayerLevelText::Awake() {
    m_text = GetComponentInChildren<Label>();
}

void GamePlayerPrestigeBadgeImage::Awake() {
    m_image = GetComponent<Image>();
}

void GamePlayerSkillRatingText::Awake() {
    m_text = GetComponentInChildren<Label>();
}

void GamePlayerTitleText::Awake() {
    m_text = GetComponent<Label>();
}

void RobotScreen::Awake() {
    m_animator = GetComponent<Animator>();
}

void RobotScreen::Update() {
    if (!m_opponent)
        m_opponent = Player::GetRemotePlayer();
    if (m_opponent && m_animator)
        m_animator->SetInteger("HP", m_opponent->HitPoints);
}

// An amount of 5 gives two full hearts and a half; zero or less gives an empty string.
std::string HeartsStatFormatter::GetFormattedNumber(Fixed64 number, std::string_view) const {
    const std::int64_t amount = number.ToInt();
    std::string text;
    for (std::int64_t heart = 0; heart < amount / 2; ++heart)
        text += fmt::format("<sprite name={}>", FullHeartName);
    if (amount > 0 && amount % 2 == 1)
        text += fmt::format("<sprite name={}>", HalfHeartName);
    return text;
}

} // namespace Stonefray
