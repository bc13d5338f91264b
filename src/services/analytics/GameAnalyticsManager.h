#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Reports a new player's first battles after the tutorial as further steps of it, for the funnels of the outside
/// services.
class GameAnalyticsManager : public Component {
public:
    void Start() override;

private:
    void OnBattleBegan();
    void OnBattleEnded();
    bool ShouldTrigger() const;
    std::string StepName(std::string_view stem) const;

    int TrackedPostTutorialGames = 10;
    std::vector<std::string> FinalTutorialName{"game_tutorial_2", "game_tutorial_0_combined"};

    int m_currentBattleCount = 0;

    DESCRIBE(GameAnalyticsManager, Component, TrackedPostTutorialGames, FinalTutorialName);
};

} // namespace Stonefray
