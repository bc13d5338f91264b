/*
 * Plays the end of a match in steps, each released by the one before. The game state starts the
 * winner's animation, whose callback sets a flag; Update polls that flag and the backend's answer,
 * which may arrive in either order, and then starts the experience or goes straight to the
 * results. Flags that are never cleared here keep the later steps from running twice.
 */
#include "battle/view/hud/GameOutro.h"

#include "battle/sim/GameCompleteResponse.h"
#include "data/constants/Match.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/AnimCallback.h"

namespace Stonefray {
namespace {

bool HasWon() {
    return GameManager::Instance()->LocalPlayerResult() == Constants::Result::Win;
}

// Inactive children are searched too, because Init registers the callback before GAME_OVER
// activates the outro.
AnimCallback* CallbacksIn(const GameObject* object) {
    return object ? object->GetComponentInChildren<AnimCallback>(Search::IncludeInactive) : nullptr;
}

} // namespace

void GameOutro::Init(Simulation& sim) {
    GameManager::Instance()->OnGameStateChanged.Add(this, &GameOutro::OnGameStateChanged);
    if (AnimCallback* callbacks = CallbacksIn(OutroObject))
        callbacks->RegisterCallback("win_anim_complete", false, {this, [this] { m_isWinAnimComplete = true; }});
}

void GameOutro::Update() {
    if (m_hasTriggeredXPSequence || !m_isWinAnimComplete || !HasGameCompleteResponse())
        return;
    // Set before Run, so that later frames do not start the sequence again while it plays.
    m_hasTriggeredXPSequence = true;
    // With 0 experience earned the results come at once; otherwise they follow the sequence's
    // intro, not its outro.
    if (RewardXPSequence && GameManager::Instance()->GameCompleteResponse->TotalXPEarned() > 0)
        RewardXPSequence->Run({this, &GameOutro::ShowResults}, {});
    else
        ShowResults();
}

void GameOutro::Validate(Lint& lint) const {
    if (OutroObject && !(OutroAnimator && CallbacksIn(OutroObject)))
        lint.Error(*this, "without an OutroAnimator and an AnimCallback in OutroObject, the results never show");
}

std::string_view GameOutro::WinAnimationTrigger() const {
    return HasWon() ? "player_win" : "opponent_win";
}

std::string_view GameOutro::ResultsAnimationTrigger() const {
    return HasWon() ? "player_win_result" : "opponent_win_result";
}

void GameOutro::OnGameStateChanged(GameManager::GameState state) {
    if (state == GameManager::GameState::GAME_OVER_SEQUENCE && HUDAnimator)
        HUDAnimator->SetTrigger("game_end");
    if (state == GameManager::GameState::GAME_OVER && OutroObject) {
        ActivateSceneObject(OutroObject);
        OutroAnimator->SetTrigger(WinAnimationTrigger());
    }
}

void GameOutro::ShowResults() {
    if (!std::exchange(m_hasTriggeredResultsAnim, true))
        OutroAnimator->SetTrigger(ResultsAnimationTrigger());
}

} // namespace Stonefray
