/*
 * Turns a card's stats into rows on the screen. CardInfoStats::Setup creates a row from the
 * template in each visible stat's display asset and lets the row fill itself through
 * BaseCardStatComponent::Setup; a minion row can open a further CardInfoStats for the summoned
 * card. CardStatComponent works apart from these: Populate stores an old and a new value, and
 * Update counts between them. Values are read through StatAt and stay in fixed point until a bar
 * or the count needs a float.
 */
#include "frontend/cards/CardStats.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardStatPropertiesAsset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// Levels below 1 read as level 1, so a card at level 0 shows the values of level 1.
Fixed64 StatAt(const CardDetails& card, std::string_view stat, int level) {
    return card.GetStatAtLevel(stat, std::max(level, 1));
}

// The sign is written here and the asset formats only the size of the change; equal values get no
// sign.
std::string SignedDifference(const CardStatPropertiesAsset& props, Fixed64 from, Fixed64 to) {
    if (to < from)
        return "-" + props.GetValueString(from - to);
    return (to > from ? "+" : "") + props.GetValueString(to - from);
}

/// Empty if the next level changes nothing, or there is none.
std::string NextLevelChange(const std::string& stat, const Deck::Card& card, const CardStatPropertiesAsset& props) {
    const Fixed64 current = StatAt(*card.Details(), stat, card.Level());
    const Fixed64 next = StatAt(*card.Details(), stat, card.Level() + 1);
    // At level 0 both reads above give level 1 and so no change. At the maximum level there is
    // nothing to rise to, and canRise discards the second read.
    const bool canRise = card.Level() > 0 && card.Level() < card.Details()->MaxLevel();
    return canRise && next != current ? SignedDifference(props, current, next) : "";
}

void ShowHeading(const CardStatPropertiesAsset& props, Label* label, Image* icon, Graphic* backing) {
    SetRawText(label, props.GetDisplayName());
    if (props.Icon) {
        SetSprite(icon, props.Icon);
        SetColour(backing, props.BackingColor);
    }
}

// Each card is measured at its own maximum level. The result is 0 if no card of the type has the
// stat above 0.
Fixed64 BestOfType(const CardDetails& card, std::string_view stat) {
    Fixed64 best = 0;
    for (const auto& [id, other] : GlobalConfig::Instance()->GetCardDetails())
        if (other->CardType() == card.CardType() && other->HasStat(stat))
            best = std::max(best, StatAt(*other, stat, other->MaxLevel()));
    return best;
}

} // namespace

void CardInfoStats::Setup(const Deck::Card& card) {
    const std::string specialTerm = Format(SpecialTermFormat, card.CardId());
    const bool hasSpecial = HasTranslation(specialTerm);
    ActivateSceneObject(CardSpecial, hasSpecial);
    if (hasSpecial)
        SetRawText(SpecialText, GetTranslation(specialTerm));

    // The list is emptied and its rows destroyed before new ones are made, so a second Setup
    // replaces the first.
    for (GameObject* row : std::exchange(m_statItems, {}))
        DestroyImmediate(row);
    for (const auto& [name, stat] : card.Details()->Stats()) {
        const CardStatPropertiesAsset* props = CardDetails::GetCardStatProperties(name);
        if (!props || !props->StatTemplate || stat.IsHidden)
            continue;
        GameObject* row = Instantiate(props->StatTemplate.Get(), StatsRoot.Get());
        m_statItems.emplace_back(row);
        if (auto* view = row->GetComponent<BaseCardStatComponent>())
            view->Setup(name, card, *props);
    }
    MarkLayoutForRebuildAll(StatsRoot);
}

void SimpleCardStatComponent::Setup(const std::string& statName, const Deck::Card& card,
                                    const CardStatPropertiesAsset& props) {
    ShowHeading(props, m_LabelText, m_IconImage, m_IconBacking);
    SetRawText(m_ValueText, props.GetValueString(StatAt(*card.Details(), statName, card.Level())));
    SetRawText(m_UpgradeValueText, NextLevelChange(statName, card, props));
    ActivateSceneObject(m_UpgradeValueText);
}

void ProgresBarStatComponent::Setup(const std::string& statName, const Deck::Card& card,
                                    const CardStatPropertiesAsset& props) {
    ShowHeading(props, StatLabel, Icon, IconBacking);
    const CardDetails& details = *card.Details();
    const Fixed64 best = BestOfType(details, statName);
    // The best value is the divisor for the bars below; with it at 200, a value of 50 fills a
    // quarter.
    if (best == 0)
        return Log::Error("Using ProgressBarStatComponent for a stat maxing out at 0. Impossible to set bar fill");

    const auto fill = [&](ProgressBarFill* bar, int level) {
        if (bar)
            bar->SetFill((StatAt(details, statName, level) / best).ToFloat());
    };
    fill(CurrentValueBar, card.Level());
    fill(NextLevelBar, card.Level() + 1);
    fill(MaxValueBar, details.MaxLevel());
    SetRawText(CurrentLevelValue, props.GetValueString(StatAt(details, statName, card.Level())));
    SetRawText(NextLevelIncrease, NextLevelChange(statName, card, props));
}

void MinionCardStatComponent::Setup(const std::string&, const Deck::Card& card, const CardStatPropertiesAsset& props) {
    ShowHeading(props, StatLabel, StatIcon, BackingImage);
    // The stat's value is itself a card id, and the summoned card takes the level of this one.
    m_minionCard.emplace(StatAt(*card.Details(), MinionIdStat, card.Level()).ToInt(), card.Level());
}

void MinionCardStatComponent::InfoButton_Click() {
    if (!m_minionCard || !m_minionCard->Details())
        return;
    ActivateSceneObject(StatsComponent);
    StatsComponent->Setup(*m_minionCard);
}

void CardStatComponent::Populate(const std::string& stat, int prevLevel, int currLevel,
                                 const CardDetails& cardDetails) {
    m_props = CardDetails::GetCardStatProperties(stat);
    const CardStat* values = cardDetails.GetStat(stat);
    // The row is switched off for a stat that has no asset, is missing from the card or is hidden.
    Owner().SetActive(m_props && values && !values->IsHidden);
    if (!Owner().ActiveSelf())
        return;
    const Fixed64 previous = StatAt(cardDetails, stat, prevLevel);
    const Fixed64 current = StatAt(cardDetails, stat, currLevel);
    m_CurrentValue = previous.ToFloat();
    m_TargetValue = current.ToFloat();
    SetRawText(m_StatTitleText, m_props->GetDisplayName());
    SetSprite(m_IconImage, m_props->Icon);
    SetRawText(m_PreviousValueText, m_props->GetValueString(previous));
    SetRawText(m_AddedValueText, SignedDifference(*m_props, previous, current));
    DeactivateSceneObject(m_AddedValueText);
}

void CardStatComponent::Update() {
    m_animDelay -= Time::Delta();
    if (m_animDelay > 0 || !m_props)
        return;
    // The speed is the target over m_AnimTime, so with a target of 200 and a time of 1, going from
    // 150 takes a quarter of a second. A time of 0 arrives in one step. The clamp ends the count
    // at the target, and makes a falling value jump there at once.
    const float step = m_AnimTime > 0 ? m_TargetValue / m_AnimTime * Time::Delta() : m_TargetValue;
    m_CurrentValue = std::min(std::max(m_CurrentValue + step, 0.0f), m_TargetValue);
    SetRawText(m_PreviousValueText, m_props->GetValueString(Fixed64::FromFloat(m_CurrentValue)));
    ActivateSceneObject(m_AddedValueText, m_CurrentValue >= m_TargetValue);
}

} // namespace Stonefray
