#pragma once

#include "battle/view/hud/PlayerPanels.h"
#include "battle/view/input/GenericIndicatorBehaviour.h"

namespace Stonefray {

class Image;
class Label;
class ObjectPooler;

/// Shows the look of a wall that fits its side's points, and flashes it red when it loses some.
class WallController : public Component {
public:
    struct DamageState {
        struct ScoreRange {
            /// Both inclusive.
            int m_Min = 0, m_Max = 0;

            DESCRIBE_RECORD(ScoreRange, m_Min, m_Max);
        };
        Ref<GameObject> m_VisualObject;
        ScoreRange m_ScoreRange;

        DESCRIBE_RECORD(DamageState, m_VisualObject, m_ScoreRange);
    };

    static constexpr float FlashSeconds = 0.25f;

    void Start() override;
    void Update() override;

    /// -1 until that side exists.
    int CurrentPoints() const;
    void SetForPoints(int points);
    void HurtFlash() { m_HurtFlashTimer = FlashSeconds; }

private:
    void AdvanceFlash();

    std::vector<DamageState> m_DamageStates;
    bool m_LocalPlayer = true;
    int m_PreviousPoints = 0;
    float m_HurtFlashTimer = 0;

    DESCRIBE(WallController, Component, m_DamageStates, m_LocalPlayer, CurrentPoints, SetForPoints, HurtFlash);
};

/// The figure on a wall: idle, flinching at each hit, and falling at the last.
class WallAvatarController : public PlayerBaseInfoComponent {
public:
    enum class Anims { throne_hit, throne_idle, throne_death };
    DESCRIBE_NESTED_ENUM(Anims, throne_hit, throne_idle, throne_death);

    void OnDestroy() override;

    void PlayAnim(Anims anim);
    Animator* GetAnimator();

protected:
    bool IsLive() const override { return true; }
    void OnPlayerSet(Player& player) override;

private:
    void OnPlayerTakeDamage(Player& took, Player& by, int amount);

    Ref<Player> m_owningPlayer;
    std::string m_prevAnimTrigger;
    Ref<Animator> m_animator;

    DESCRIBE(WallAvatarController, PlayerBaseInfoComponent, PlayAnim);
};

/// The hearts that a hit took, rising over the end of the lane.
class WallDamageIndicatorBehaviour : public GenericIndicatorBehaviour {
public:
    void Spawn(Vector3 worldPos, int damageAmount);

    DESCRIBE(WallDamageIndicatorBehaviour, GenericIndicatorBehaviour);
};

/// Plays its object's "play" animation when the wall of the side it watches is hit.
class WallDamageOverlay : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Trigger();

private:
    void OnPlayerTakeDamage(Player& took, Player& by, int amount);

    bool Local = false, Remote = false;
    Ref<Animator> m_animator;

    DESCRIBE(WallDamageOverlay, Component, Local, Remote, Trigger);
};

/// Copies a template beside itself whenever the side it watches scores.
class SpawnOnPlayerScore : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Trigger();

private:
    void OnPlayerTakeDamage(Player& took, Player& by, int amount);

    bool LocalPlayer = false, RemotePlayer = false;
    Ref<GameObject> Template;

    DESCRIBE(SpawnOnPlayerScore, Component, LocalPlayer, RemotePlayer, Template, Trigger);
};

/// Marks the square of the lane that was scored through, and floats the damage over it.
class BoardScoreController : public Component {
public:
    static Ref<BoardScoreController> Instance();

    void Start() override;
    void FlashBoard(Vector3 pos);

private:
    void OnWallHit(Vector3 position, int amount);

    Ref<ObjectPooler> LaneSquareFlashPool;
    Ref<WallDamageIndicatorBehaviour> m_WallDamageIndicatorTemplate;

    DESCRIBE(BoardScoreController, Component, LaneSquareFlashPool, m_WallDamageIndicatorTemplate, FlashBoard);
};

/// A side's points as a number and a bar that empties with them, and pulses once few are left.
class ScoreIndicator : public Component {
public:
    enum class FillAxis { Axis_X, Axis_Y };
    DESCRIBE_NESTED_ENUM(FillAxis, Axis_X, Axis_Y);

    /// At or below this many points the bar pulses.
    static constexpr int PulseAtPoints = 3;

    void Start() override;
    void Update() override { UpdateDisplayedScore(); }

    void SetText(std::string_view text);
    void UpdateDisplayedScore();

private:
    Ref<Label> m_ScoreTextBasic, m_ScoreTextRich;
    bool m_LocalPlayer = true;
    Ref<Image> m_ScoreBar;
    Color m_FullColor = Color::White(), m_EmptyColor = Color::White();
    float m_PulseTimer = 0;
    int m_PrevScore = 0;
    FillAxis m_FillAxis = FillAxis::Axis_Y;

    DESCRIBE(ScoreIndicator, Component, m_ScoreTextBasic, m_ScoreTextRich, m_LocalPlayer, m_ScoreBar, m_FullColor,
             m_EmptyColor, m_FillAxis, SetText);
};

} // namespace Stonefray
