/*
 * Supplies the text shown before a match: a random tip that changes after a delay, and a mode's
 * rules as bulleted lines. Tips are gathered once on waking, while the rules are built and set in
 * one go.
 */
#include "frontend/hub/MatchTexts.h"

#include "data/GlobalConfig.h"
#include "data/tables/GameMode.h"
#include "engine/core/Localisation.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

constexpr int MaxTips = 100;

} // namespace

void RandomTipComponent::Awake() {
    // Numbers without a term are skipped, so gaps in the numbering do no harm.
    for (int number = 0; number < MaxTips; ++number)
        if (const std::string* tip = Localisation::Find(Format("TEXT_GAME_TIP_{0}", number)))
            m_Tips.push_back(*tip);
}

void RandomTipComponent::Update() {
    // The next time starts at zero, so the first tip appears at the first update.
    if (m_Tips.empty() || Time::Now() < m_NextTipTime)
        return;
    SetRawText(Text, m_Tips[Random::Range(0, static_cast<int>(m_Tips.size()))]);
    m_NextTipTime = Time::Now() + ChangeDelay;
}

void GameModeRulesText::Awake() {
    SetRawText(GetComponentInChildren<Label>(), GetFormattedRules());
}

std::string GameModeRulesText::GetFormattedRules() const {
    std::string text;
    const auto mode = GlobalConfig::Instance()->GetGameMode(GameMode);
    if (mode && mode->features.description)
        for (const std::string& rule : mode->features.description->rules)
            text += "<color=orange>*</color> " + rule + "<br>";
    return text;
}

} // namespace Stonefray
