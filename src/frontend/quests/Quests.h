#pragma once

// The quest screen's widgets. The profile holds the player's quest slots as the server last sent them; the widgets
// only read it, redrawing when it changes and once a second for the clocks. Claiming pays coins and quest points,
// and a hundred quest points open the quest chest.

#include "engine/core/Component.h"

#include <string>

namespace Stonefray {

class BasicButton;
class GameObject;
class Image;
class Label;
class ProgressBarFill;
struct QuestSlot;
class QuestComponent;

/// One slot widget per quest slot of the profile, rebuilt when the number of slots changes.
class QuestListComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    int NumSlots() const { return m_NumSlots; }
    void SetNumSlots(int count);

private:
    Ref<QuestComponent> m_QuestComponentTemplate;
    int m_NumSlots = 0;

    DESCRIBE(QuestListComponent, Component, m_QuestComponentTemplate);
};

/// One reward of a quest: an icon and an amount.
class QuestRewardComponent : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Label> m_CountText;

    DESCRIBE(QuestRewardComponent, Component, m_Icon, m_CountText);
};

/// A quest slot: what the quest asks, how far the player is, what it pays, and its claim and skip buttons.
class QuestComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    int QuestSlot() const { return m_QuestSlot; }
    void SetQuestSlot(int slot);
    void PopulateUI(int questSlot);
    void RefreshUIState(int questSlot);

    void UI_ClaimPrize();
    void UI_SkipQuest();

    /// How much of its bar a quest fills, from 0 to 1; a goal of nothing is complete.
    static float ProgressFraction(int current, int goal);

private:
    void ClaimPrize(GameObject* pressed);
    void SkipQuest(GameObject* pressed);

    float m_NextRefeshTime = 0;
    int m_QuestSlot = 0;
    Ref<Label> m_Title, m_Description, m_ProgressText, m_TimeUntilStateText;
    Ref<ProgressBarFill> m_ProgressBar;
    Ref<BasicButton> m_SkipButton;
    Ref<GameObject> m_MissionActivateStateRoot, m_MissionInactiveStateRoot, m_ClaimPrizeButton, m_RewardsRoot;
    Ref<QuestRewardComponent> m_RewardTemplate;

    DESCRIBE(QuestComponent, Component, m_Title, m_Description, m_ProgressText, m_TimeUntilStateText, m_ProgressBar,
             m_SkipButton, m_MissionActivateStateRoot, m_MissionInactiveStateRoot, m_ClaimPrizeButton, m_RewardsRoot,
             m_RewardTemplate, UI_ClaimPrize, UI_SkipQuest);
};

/// Marks the quest popup.
class QuestPopup : public Component {
    DESCRIBE(QuestPopup, Component);
};

/// Fills with quest points, and opens the quest chest once it holds a hundred.
class QuestChestComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void UI_ClaimReward();

private:
    void ShowPoints();

    Ref<ProgressBarFill> m_ProgressBar;
    Ref<Label> m_ProgressBarText;
    Ref<GameObject> m_DescriptionRoot, m_ClaimButton;

    DESCRIBE(QuestChestComponent, Component, m_ProgressBar, m_ProgressBarText, m_DescriptionRoot, m_ClaimButton,
             UI_ClaimReward);
};

/// Counts down to the next skip, on its own label.
class NextQuestSkipTime : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Ref<Label> Text;
    float m_nextUpdateTime = 0;

    DESCRIBE(NextQuestSkipTime, Component);
};

/// Holds quest progress toasts back while it is enabled, and shows them once it is disabled.
class PauseQuestToasts : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(PauseQuestToasts, Component);
};

/// A quest's texts: its terms with the quest's reference and goal put in.
namespace QuestUtils {
std::string GetQuestTitle(const QuestSlot& quest);
std::string GetQuestDescription(const QuestSlot& quest);
std::string GetTranslatedQuestString(const QuestSlot& quest, std::string_view term);
std::string FormatQuestString(const QuestSlot& quest, std::string str);
} // namespace QuestUtils

} // namespace Stonefray
