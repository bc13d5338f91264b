/*
 * While enabled, answers a back press that nothing else took by showing a notice, but only during
 * the intro or the game itself.
 */
#include "battle/view/hud/QuitRefusal.h"

#include "battle/sim/GameManager.h"
#include "engine/animation/Tweens.h"
#include "ui/widgets/input/BackKey.h"

namespace Stonefray {

void QuitRefusal::OnEnable() {
    BackKey::OnUnanswered.Add(this, &QuitRefusal::OnBackUnanswered);
}

void QuitRefusal::OnDisable() {
    BackKey::OnUnanswered.Remove(this, &QuitRefusal::OnBackUnanswered);
}

void QuitRefusal::OnBackUnanswered() {
    const Ref<GameManager> game = GameManager::Instance();
    const auto& features = GameManager::FeatureConfig().game;
    // A missing feature config counts as quitting not being allowed, so the notice still shows.
    if (!game || !m_Notice || (features && features->enable_quit))
        return;
    const auto state = game->CurrentGamestate();
    if (state != GameManager::GameState::GAME_INTRO_SEQUENCE && state != GameManager::GameState::GAME)
        return;
    m_Notice->SetActive(true);
    Tweens::Restart(*m_Notice);
}

} // namespace Stonefray
