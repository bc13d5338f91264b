#pragma once

// The arena track: a long bar whose length follows the arena experience of the whole track, filled to the player's
// stars, with a numbered tick at every few stars, "MAX" at the end, and a marker at each reward that says what it is
// and opens a small popup when tapped.

#include "data/tables/ArenaTable.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/Component.h"

#include <vector>

namespace Stonefray {

class CardVisuals;
class GameObject;
class Image;
class ItemComponent;
class Label;
class ProgressBarFill;
class RectTransform;
class ScrollView;
class StonefrayUser;
class UIChestModel;

/// Where along a track of `width` a point of `requiredXP` stands, its ends `inset` in from the track's.
float TrackPosition(int requiredXP, int totalXP, float width, float inset);

class ProgressionBar : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    float TotalBarWidth() const;
    void UpdateWidth();
    void SetBarFill(const StonefrayUser& user, bool animate);
    /// The fill for an experience, with the padding at both ends; 0 where the bar has no length.
    float BarFractionForXP(int playerArenaXP) const;
    float BarFractionForXPTrueBar(int playerArenaXP) const;
    void SnapToCurrentPosition() {}

private:
    Ref<ScrollView> ScrollRect;
    Ref<ProgressBarFill> ProgressBarFill;
    int DebugArenaXP = -1;
    float Padding = 0;
    Ref<RectTransform> BarRootTransform;
    float SizePerArenaXP = 1;
    AuthoredEvent OnXPAwarded;

    int m_previousXP = 0;

    DESCRIBE(ProgressionBar, Component, ScrollRect, ProgressBarFill, DebugArenaXP, Padding, BarRootTransform,
             SizePerArenaXP, OnXPAwarded);
};

/// The numbered ticks along the bar.
class ProgressionBarIncrementalMarkerSet : public Component {
public:
    void Start() override;

    /// The experience of each numbered tick; the last one, "MAX", stands at the total.
    static std::vector<int> TickSteps(int totalXP, int spacing);
    void RemoveMarkers();
    void AddMarkers();
    GameObject* AddMarker(int requiredXP, int totalArenaXP, const std::string& customText);

private:
    Ref<GameObject> MarkerTemplate;
    int MarkerSpacingInXP = 20;
    Ref<RectTransform> MarkerRootTransform;
    float Inset = 0;

    DESCRIBE(ProgressionBarIncrementalMarkerSet, Component, MarkerTemplate, MarkerSpacingInXP, MarkerRootTransform,
             Inset);
};

/// One reward of the track, shown by what it is.
class ProgressionBarMarker : public Component {
public:
    enum class ContentType { Arena, Card, Currency, Chest, MineStamina };
    DESCRIBE_NESTED_ENUM(ContentType, Arena, Card, Currency, Chest, MineStamina);
    enum class State { Claimed, CanClaim, Locked };
    DESCRIBE_NESTED_ENUM(State, Claimed, CanClaim, Locked);

    struct Config {
        ContentType ContentType = ContentType::Arena;
        std::vector<Ref<GameObject>> ContentObjects;
        DESCRIBE_RECORD(Config, ContentType, ContentObjects);
    };
    struct States {
        State State = State::Claimed;
        std::vector<Ref<GameObject>> StateRoots;
        DESCRIBE_RECORD(States, State, StateRoots);
    };

    void Awake() override;
    void Start() override;

    ContentType CurrentContentType() const { return m_contentType; }
    void SetCurrentContentType(ContentType type);
    State CurrentState() const { return m_state; }
    void SetCurrentState(State state);
    int ItemIdInt() const;
    int RewardId() const { return m_reward ? m_reward->id : -1; }
    bool NeedToClaim() const { return false; }

    static State StateForReward(const ArenaProgressionTable::Reward&) { return State::Claimed; }
    static ContentType ContentTypeForReward(const ArenaProgressionTable::Reward& reward);
    void Configure(const ArenaProgressionTable::Reward& reward);
    void RefreshState();
    /// Shows the reward's popup, and hides those of the other markers.
    void UI_Clicked();
    void UI_HidePopup();
    void SetAsLastMarker();
    void ClaimNow(Callback<> onClaimComplete);

private:
    void SetUpContent();

    std::vector<Config> Configurations;
    std::vector<States> StateConfigurations;
    Ref<Label> PopupTitle, RequiredExperienceText, CurrencyAmount, StaminaAmount, ArenaTitle;
    Ref<CardVisuals> CardVisual;
    Ref<UIChestModel> ChestModel;
    Ref<GameObject> ClaimedTick, RewardPopup;
    /// What a currency marker shows: the coin or gem, or the item itself when the reward is an item.
    Ref<Image> CurrencyIcon;
    Ref<ItemComponent> RewardItem;

    ContentType m_contentType = ContentType::Arena;
    State m_state = State::Claimed;
    std::optional<ArenaProgressionTable::Reward> m_reward;

    DESCRIBE(ProgressionBarMarker, Component, Configurations, StateConfigurations, PopupTitle, RequiredExperienceText,
             CurrencyAmount, StaminaAmount, ArenaTitle, CardVisual, ChestModel, ClaimedTick, RewardPopup, CurrencyIcon,
             RewardItem, UI_Clicked, UI_HidePopup, RewardId);
};

/// A marker at every reward of the track, in the table's order.
class ProgressionBarMarkerSet : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RemoveMarkers();
    void AddMarkers();
    ProgressionBarMarker* AddMarker(int requiredXP);

private:
    Ref<ProgressionBarMarker> MarkerTemplate;
    Ref<RectTransform> MarkerRootTransform;
    float Inset = 0;
    std::vector<Ref<ProgressionBarMarker>> m_markers;

    DESCRIBE(ProgressionBarMarkerSet, Component, MarkerTemplate, MarkerRootTransform, Inset);
};

} // namespace Stonefray
