#pragma once

#include "battle/view/hud/GameOutro.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Stonefray {

class GameObject;
class Image;
class Label;
class PlayerRewardUpdate;
class ProgressBarFill;
struct GameCompleteResponse;

/// A results panel built from the server's answer to the end of the match, whether that came before it or after.
class ResultsDisplayBase : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnGameCompleteResponse(const GameCompleteResponse& response) = 0;

    DESCRIBE(ResultsDisplayBase, Component);
};

class ResultsHighlightsPanelItem : public Component {
public:
    Ref<Label> PlayerName, Title, Value;
    Color LocalPlayerColour{1}, RemotePlayerColour{1};

    DESCRIBE(ResultsHighlightsPanelItem, Component, PlayerName, Title, Value, LocalPlayerColour, RemotePlayerColour);
};

/// What stood out in the match, and who did it.
class ResultsHighlightsPanel : public ResultsDisplayBase {
public:
    struct Highlight {
        int PlayerIndex = 0;
        std::string Title;
        std::string Value;
    };

    void OnGameCompleteResponse(const GameCompleteResponse& response) override;
    void Populate();
    static std::optional<std::vector<Highlight>> GetHighlights(int showCount);
    static std::optional<Highlight> MakeHighlight(std::string title, int localIndex, int remoteIndex, int localValue,
                                                  int remoteValue, bool forceShow);
    void AddHighlightToUI(const Highlight& highlight);

private:
    Ref<ResultsHighlightsPanelItem> ItemTemplate;
    int ShowCount = 3;

    DESCRIBE(ResultsHighlightsPanel, ResultsDisplayBase, ItemTemplate, ShowCount);
};

class ResultsSummaryPanelItem : public Component {
public:
    Ref<Label> TitleText, LocalPlayerValue, RemotePlayerValue;

    DESCRIBE(ResultsSummaryPanelItem, Component, TitleText, LocalPlayerValue, RemotePlayerValue);
};

/// Both players' figures side by side, a row for each switch that is on.
class ResultsSummaryPanel : public Component {
public:
    void OnEnable() override;
    void AddStat(std::string_view title, std::string_view localValue, std::string_view remoteValue);
    void AddStat(std::string_view title, int localValue, int remoteValue);

private:
    Ref<ResultsSummaryPanelItem> EntryTemplate;
    /// The guilds' names under the players' names, when either side has one.
    bool ShowGuild = false;
    bool ShowName = false, ShowWallDamageDone = false, ShowWallDamageTaken = false, ShowDamageDone = false,
         ShowDamageTaken = false, ShowManaSpent = false, ShowCardsPlayed = false, ShowBricksPlaced = false,
         ShowRowsCompleted = false, ShowColumnsCompleted = false, ShowUnitsDestroyed = false,
         ShowBricksDestroyed = false, ShowUnitsLost = false, ShowBricksLost = false;

    DESCRIBE(ResultsSummaryPanel, Component, EntryTemplate, ShowGuild, ShowName, ShowWallDamageDone,
             ShowWallDamageTaken, ShowDamageDone, ShowDamageTaken, ShowManaSpent, ShowCardsPlayed, ShowBricksPlaced,
             ShowRowsCompleted, ShowColumnsCompleted, ShowUnitsDestroyed, ShowBricksDestroyed, ShowUnitsLost,
             ShowBricksLost);
};

class ResultsRewardChestItem : public Component {
public:
    Ref<Image> ChestImage;

    DESCRIBE(ResultsRewardChestItem, Component, ChestImage);
};

/// Says why a win brought no chest when all the chest slots were taken, where the chest would have shown.
class ResultsChestSlotsFull : public ResultsDisplayBase {
public:
    void OnGameCompleteResponse(const GameCompleteResponse& response) override;
    /// A won match of a mode that pays chests, whose reward holds none while every slot holds one.
    static bool MissedAChest(const GameCompleteResponse& response);

private:
    Ref<GameObject> Notice;

    DESCRIBE(ResultsChestSlotsFull, ResultsDisplayBase, Notice);
};

/// Says that the opponent left the match, when that is how it was won: the walls alone would not tell. The notice
/// takes the place of what compares the two sides' play, which the one who left never finished.
class ResultsOpponentLeft : public Component {
public:
    void OnEnable() override;
    /// The opponent quit or never came back, and lost the match so.
    static bool OpponentLeft();

private:
    Ref<GameObject> Notice, Instead;

    DESCRIBE(ResultsOpponentLeft, Component, Notice, Instead);
};

/// What the match earned: stars, rating, coins, bricks and a chest.
class ResultsRewardPanel : public ResultsDisplayBase {
public:
    void OnGameCompleteResponse(const GameCompleteResponse& response) override;
    /// Whether it showed anything.
    bool Populate(const PlayerRewardUpdate& reward);
    GameObject* AddGeneric(GameObject* itemTemplate, int count, bool setCountOnText);
    GameObject* AddChest(int chestId);

private:
    Ref<GameObject> ArenaXPTemplate, SkillRatingWinTemplate, SkillRatingLoseTemplate, CoinTemplate, ManaBrickTemplate,
        StandardBrickTemplate;
    Ref<ResultsRewardChestItem> ChestTemplate;
    /// The row that holds the rewards, shown only when there is a reward or a missed chest to show in it.
    Ref<GameObject> Band;

    DESCRIBE(ResultsRewardPanel, ResultsDisplayBase, ArenaXPTemplate, SkillRatingWinTemplate, SkillRatingLoseTemplate,
             CoinTemplate, ManaBrickTemplate, StandardBrickTemplate, ChestTemplate, Band);
};

/// The cards that the player's level unlocks. Deprecated: the level-up popup lists them.
class ResultsUnlockedCards : public ResultsDisplayBase {
public:
    void OnGameCompleteResponse(const GameCompleteResponse& response) override;

private:
    Ref<GameObject> CardTemplate;

    DESCRIBE(ResultsUnlockedCards, ResultsDisplayBase, CardTemplate);
};

/// Two bars for the experience before and after the match, against a fixed 500. The experience sequence does better.
class ResultsXPBar : public ResultsDisplayBase {
public:
    void OnGameCompleteResponse(const GameCompleteResponse& response) override;
    void TriggerAnim();

private:
    Ref<ProgressBarFill> GainedBar, TotalBar;

    DESCRIBE(ResultsXPBar, ResultsDisplayBase, GainedBar, TotalBar, TriggerAnim);
};

/// The experience earned, a row for each reason, and its total.
class ResultsXPTable : public ResultsDisplayBase {
public:
    struct Item {
        Ref<Label> Desc, Value;

        DESCRIBE_RECORD(Item, Desc, Value);
    };

    void OnGameCompleteResponse(const GameCompleteResponse& response) override { Populate(&response); }
    void Populate(const GameCompleteResponse* response);

private:
    std::vector<Item> Items;
    Ref<Label> TotalText;

    DESCRIBE(ResultsXPTable, ResultsDisplayBase, Items, TotalText);
};

} // namespace Stonefray

namespace Stonefray {

class Animator;
class ProgressBarAnimator;

/// The experience of the match poured into the level bar, a level at a time. Its animator drives it: the intro, one
/// bar step per level touched, the level-up when the level changed, then the outro.
class ResultsPlayerXPSequence : public Component, public IXPSequence {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Run(Callback<> onIntroComplete, Callback<> onOutroComplete) override;
    int TotalXPRewarded() const;

    int PendingXPReward() const { return m_pendingXPReward; }
    bool DidLevelUp() const { return m_didLevelUp; }

private:
    void SetupBarStep();
    void AnimateBar();
    void SetLevelDisplay(int exp);
    /// The bar and the level as the profile has them now, with nothing still to pour in.
    void ShowStanding();

    Ref<GameObject> PlayerXPObject;
    Ref<Animator> XPAnimator;
    Ref<ProgressBarAnimator> BarAnimator;
    Ref<ProgressBarFill> BarFill, BarGained;
    Ref<Label> CurrentLevelText, NextLevelText, XPCounterText;
    Ref<Image> CurrentLevelBadge, NextLevelBadge;
    float PostXPBarAnimDelay = 0.4f;
    std::string IntroStateName = "XP_Intro", LevelUpStateName = "XP_LevelUp", OutroStateName = "XP_Outro";

    int m_pendingXPReward = 0;
    int m_xpForCurrentLevel = 0;
    bool m_didLevelUp = false;
    Callback<> m_onIntroComplete, m_onOutroComplete;

    DESCRIBE(ResultsPlayerXPSequence, Component, PlayerXPObject, XPAnimator, BarAnimator, BarFill, BarGained,
             CurrentLevelText, NextLevelText, XPCounterText, CurrentLevelBadge, NextLevelBadge, PostXPBarAnimDelay,
             IntroStateName, LevelUpStateName, OutroStateName);
};

} // namespace Stonefray
