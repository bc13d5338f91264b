#pragma once

// The local player's place in the season, for the season's screens: week, tier, stars and days left.

#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class StonefrayUser;

struct SeasonPassDataSource : DataSource<SeasonPassDataSource> {
    DataValue<int> CurrentWeekIndex, CurrentWeekDisplay, CurrentTierDisplay, DaysRemaining;
    DataValue<bool> HasPremiumPass, CanSkipTiers, HasUnseenCosmetics;
    DataValue<int> CurrentStars, GoalStars;
    DataValue<float> CurrentTierProgressFrac;

    SeasonPassDataSource();
    /// Everything but the unseen cosmetics, which only the profile's rewards and SaveCosmeticItemEquips change.
    void Refresh();

    DESCRIBE(SeasonPassDataSource, IDataSource, CurrentWeekIndex, CurrentWeekDisplay, CurrentTierDisplay, DaysRemaining,
             HasPremiumPass, CanSkipTiers, HasUnseenCosmetics, CurrentStars, GoalStars, CurrentTierProgressFrac);

private:
    void OnProfileChanged(StonefrayUser&) { Refresh(); }
};

/// The player has looked at what the pass gave: clears the mark and sends the equipped cosmetics if they changed.
class SaveCosmeticItemEquips : public Component {
public:
    void SaveEquips();

    DESCRIBE(SaveCosmeticItemEquips, Component, SaveEquips);
};

/// The season's time left, counting down on the label beside it: "Ends in 12d 4h 05m 09s".
class SeasonTimeLeft : public Component {
public:
    void OnEnable() override { Redraw(); }
    void Update() override;

private:
    void Redraw();

    float m_untilRedraw = 0;

    DESCRIBE(SeasonTimeLeft, Component);
};

/// A count divided by its goal, 0 for a goal of 0, so that a bar never receives what is not a number.
float FractionOfGoal(int count, int goal);

} // namespace Stonefray
