#pragma once

// What the player reads before a match.

#include "engine/core/GameObject.h"

namespace Stonefray {

class Label;

/// Shows one of the terms TEXT_GAME_TIP_0 to TEXT_GAME_TIP_99 after another, at random.
class RandomTipComponent : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Label> Text;
    float ChangeDelay = 3;

    std::vector<std::string> m_Tips;
    float m_NextTipTime = 0;

    DESCRIBE(RandomTipComponent, Component, Text, ChangeDelay);
};

/// Lists a game mode's rules in the label beneath it.
class GameModeRulesText : public Component {
public:
    void Awake() override;

    std::string GetFormattedRules() const;

private:
    std::string GameMode = "casual";

    DESCRIBE(GameModeRulesText, Component, GameMode);
};

} // namespace Stonefray
