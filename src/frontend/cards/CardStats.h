#pragma once

// A card's stats as rows. Each stat's display asset names the row that shows it.

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class CardStatPropertiesAsset;
class Graphic;
class Image;
class Label;
class ProgressBarFill;

/// Lists the stats of a card that are meant to be seen.
class CardInfoStats : public Component {
public:
    void Setup(const Deck::Card& card);
    void SetCardId(int cardId) { Setup(Deck::Card(cardId)); }

private:
    Ref<GameObject> StatsRoot;
    /// Shown for a card that has a text for the term, in which "{0}" is its id.
    Ref<GameObject> CardSpecial;
    Ref<Label> SpecialText;
    std::string SpecialTermFormat;

    std::vector<Ref<GameObject>> m_statItems;

    DESCRIBE(CardInfoStats, Component, StatsRoot, CardSpecial, SpecialText, SpecialTermFormat, SetCardId);
};

class BaseCardStatComponent : public Component {
public:
    virtual void Setup(const std::string& statName, const Deck::Card& card, const CardStatPropertiesAsset& props) = 0;

    DESCRIBE(BaseCardStatComponent, Component);
};

/// The value, and what the next level changes.
class SimpleCardStatComponent : public BaseCardStatComponent {
public:
    void Setup(const std::string& statName, const Deck::Card& card, const CardStatPropertiesAsset& props) override;

private:
    Ref<Label> m_LabelText, m_ValueText, m_UpgradeValueText;
    Ref<Image> m_IconImage, m_IconBacking;

    DESCRIBE(SimpleCardStatComponent, BaseCardStatComponent, m_LabelText, m_ValueText, m_UpgradeValueText, m_IconImage,
             m_IconBacking);
};

/// The same, with bars that measure it against the best card of its type.
class ProgresBarStatComponent : public BaseCardStatComponent {
public:
    void Setup(const std::string& statName, const Deck::Card& card, const CardStatPropertiesAsset& props) override;

private:
    Ref<ProgressBarFill> CurrentValueBar, NextLevelBar, MaxValueBar;
    Ref<Label> StatLabel, CurrentLevelValue, NextLevelIncrease;
    Ref<Image> Icon, IconBacking;

    DESCRIBE(ProgresBarStatComponent, BaseCardStatComponent, CurrentValueBar, NextLevelBar, MaxValueBar, StatLabel,
             CurrentLevelValue, NextLevelIncrease, Icon, IconBacking);
};

/// Stands for the card that this one summons, and unfolds that card's stats.
class MinionCardStatComponent : public BaseCardStatComponent {
public:
    void Setup(const std::string& statName, const Deck::Card& card, const CardStatPropertiesAsset& props) override;
    void InfoButton_Click();

private:
    Ref<Label> StatLabel;
    Ref<Image> StatIcon;
    Ref<Graphic> BackingImage;
    Ref<CardInfoStats> StatsComponent;
    std::string MinionIdStat = "minion_id";

    std::optional<Deck::Card> m_minionCard;

    DESCRIBE(MinionCardStatComponent, BaseCardStatComponent, StatLabel, StatIcon, BackingImage, StatsComponent,
             MinionIdStat, InfoButton_Click);
};

/// Counts from a stat's old value up to its new one, and then shows the difference.
class CardStatComponent : public Component {
public:
    void Update() override;

    void Populate(const std::string& stat, int prevLevel, int currLevel, const CardDetails& cardDetails);

private:
    Ref<Label> m_StatTitleText, m_PreviousValueText, m_AddedValueText;
    Ref<Image> m_IconImage;
    /// The time that counting from 0 would take.
    float m_AnimTime = 1;

    Ref<CardStatPropertiesAsset> m_props;
    float m_CurrentValue = 0;
    float m_TargetValue = 0;
    float m_animDelay = 0.5f;

    DESCRIBE(CardStatComponent, Component, m_StatTitleText, m_PreviousValueText, m_AddedValueText, m_IconImage,
             m_AnimTime);
};

} // namespace Stonefray
