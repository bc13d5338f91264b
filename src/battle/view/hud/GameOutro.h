#pragma once

#include "battle/sim/GameManager.h"

namespace Stonefray {

class Animator;

/// The step of the results that shows the experience earned.
class IXPSequence {
public:
    virtual ~IXPSequence() = default;
    virtual void Run(Callback<> onIntroComplete, Callback<> onOutroComplete) = 0;
};

/// Closes a match on screen: the winner's animation, then the experience, then the results. The first must raise
/// "win_anim_complete", and the backend must have answered, before the rest can follow.
class GameOutro : public IGameFeature {
public:
    void Init(Simulation& sim) override;
    void Update() override;
    void Validate(Lint& lint) const override;

    std::string_view WinAnimationTrigger() const;
    std::string_view ResultsAnimationTrigger() const;
    bool HasGameCompleteResponse() const { return GameManager::Instance()->GameCompleteResponse != nullptr; }

private:
    void OnGameStateChanged(GameManager::GameState state);
    void ShowResults();

    Ref<GameObject> OutroObject;
    Ref<Animator> OutroAnimator, HUDAnimator;
    Ref<IXPSequence> RewardXPSequence;

    bool m_isWinAnimComplete = false;
    bool m_hasTriggeredXPSequence = false;
    bool m_hasTriggeredResultsAnim = false;

    DESCRIBE(GameOutro, IGameFeature, OutroObject, OutroAnimator, HUDAnimator, RewardXPSequence);
};

} // namespace Stonefray
