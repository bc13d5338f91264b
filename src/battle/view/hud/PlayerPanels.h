#pragma once

#include "data/cards/CardStatPropertiesAsset.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Animator;
class Image;
class Label;
class Player;
class Sprite;

/// A panel that shows one side of the match. It finds its player whether it wakes before or after the players exist.
class PlayerBaseInfoComponent : public Component {
public:
    enum class PlayerType { Local, Opponent };
    DESCRIBE_NESTED_ENUM(PlayerType, Local, Opponent);

    PlayerType ForPlayer = PlayerType::Local;

    void OnEnable() override;
    void OnDisable() override;

    /// None until the match has made it.
    Player* GetPlayer() const { return m_Player.Get(); }
    void OnPlayerAddedToGame(Player& player);

protected:
    /// Only the panels that still show something say so; the others report themselves as retired.
    virtual bool IsLive() const { return false; }
    virtual void OnPlayerSet(Player& player) = 0;

private:
    Ref<Player> m_Player;

    DESCRIBE(PlayerBaseInfoComponent, Component, ForPlayer);
};

/// One heart: two hit points.
class HeartBarHeart : public Component {
public:
    enum class HeartState { Empty, HalfFull, Full };
    DESCRIBE_NESTED_ENUM(HeartState, Empty, HalfFull, Full);

    HeartState State() const { return m_state; }
    /// A heart that empties plays "damaged".
    void SetState(HeartState state);
    void SetAnimTrigger(const std::string& trigger);

private:
    Ref<Sprite> FullHeart, HalfHeart, EmptyHeart;
    Ref<Image> FillImage;
    Ref<Animator> m_Animator;
    HeartState m_state = HeartState::Full;

    DESCRIBE(HeartBarHeart, Component, FullHeart, HalfHeart, EmptyHeart, FillImage, m_Animator, State, SetState,
             SetAnimTrigger);
};

/// A side's hit points as a row of hearts, which warns when few are left.
class HeartBarController : public PlayerBaseInfoComponent {
public:
    static constexpr const char* LowWarning = "low_warning";
    static constexpr const char* LastHeartWarning = "last_heart_warning";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateHeartImages(int showHitPoints);
    /// One heart for every two hit points, and one for an odd point left over.
    void CheckHeartCount(int maxHitPoints);
    void SetAllHeartsTrigger(const std::string& trigger);
    void OnPlayerTakeDamage(Player& playerThatTookDamage, Player& playerThatCausedDamage, int damageAmount);

    const std::vector<Ref<HeartBarHeart>>& Hearts() const { return m_hearts; }

protected:
    bool IsLive() const override { return true; }
    void OnPlayerSet(Player& player) override;

private:
    int ShownHitPoints() const;

    Ref<HeartBarHeart> HeartTemplate;
    Ref<GameObject> HeartsContainer;
    /// Both in hit points, that is half hearts.
    int LowHeartsCount = 4;
    int LastHeartCount = 2;

    std::vector<Ref<HeartBarHeart>> m_hearts;
    int m_lastMaxHitPoints = -1;

    DESCRIBE(HeartBarController, PlayerBaseInfoComponent, HeartTemplate, HeartsContainer, LowHeartsCount,
             LastHeartCount, UpdateHeartImages, CheckHeartCount, SetAllHeartsTrigger);
};

/// A side's display name on its panel, written once that side exists.
class PlayerNameLabel : public Component {
public:
    void Update() override;
    bool ShowsOpponent() const { return m_Opponent; }
    /// Shows this name instead of the profile's, from now on.
    void ForcePlayerName(std::string_view name);

private:
    bool m_Opponent = true;
    Ref<Label> m_Text;

    DESCRIBE(PlayerNameLabel, Component, m_Opponent, m_Text);
};

/// The retired panels: each takes the display that it would have filled as it wakes, and reports itself as retired
/// wherever it is enabled. None shows anything.
class GamePlayerLevelText : public PlayerBaseInfoComponent {
public:
    void Awake() override;

protected:
    void OnPlayerSet(Player&) override {}

private:
    Ref<Label> m_text;

    DESCRIBE(GamePlayerLevelText, PlayerBaseInfoComponent);
};

class GamePlayerPrestigeBadgeImage : public PlayerBaseInfoComponent {
public:
    void Awake() override;

protected:
    void OnPlayerSet(Player&) override {}

private:
    Ref<Image> m_image;

    DESCRIBE(GamePlayerPrestigeBadgeImage, PlayerBaseInfoComponent);
};

/// Was to show a side's skill rating before the match, after it, or the change.
class GamePlayerSkillRatingText : public PlayerBaseInfoComponent {
public:
    enum class SkillState { StartingValue, FinalValue, ChangeValue };
    DESCRIBE_NESTED_ENUM(SkillState, StartingValue, FinalValue, ChangeValue);

    SkillState Type = SkillState::StartingValue;

    void Awake() override;

protected:
    void OnPlayerSet(Player&) override {}

private:
    Ref<Label> m_text;
    /// Nothing shown yet.
    [[maybe_unused]] int m_displayValue = -1;

    DESCRIBE(GamePlayerSkillRatingText, PlayerBaseInfoComponent, Type);
};

class GamePlayerTitleText : public PlayerBaseInfoComponent {
public:
    void Awake() override;

protected:
    void OnPlayerSet(Player&) override {}

private:
    Ref<Label> m_text;

    DESCRIBE(GamePlayerTitleText, PlayerBaseInfoComponent);
};

/// Tells the animator on its object the opponent's hit points, as the integer "HP", every frame.
class RobotScreen : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Player> m_opponent;
    Ref<Animator> m_animator;

    DESCRIBE(RobotScreen, Component);
};

/// Writes an amount of hit points as heart sprites, for the card screens.
class HeartsStatFormatter : public CardStatNumberFormatter {
public:
    std::string GetFormattedNumber(Fixed64 number, std::string_view formatSpecifier) const override;

private:
    std::string FullHeartName = "FullHeart";
    std::string HalfHeartName = "HalfHeart";

    DESCRIBE(HeartsStatFormatter, CardStatNumberFormatter, FullHeartName, HalfHeartName);
};

} // namespace Stonefray
