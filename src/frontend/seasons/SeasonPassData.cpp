/*
 * Copies the local player's season state and the season's configuration into values that screens
 * bind, and keeps a countdown label running. Inventory and detail changes of the profile lead to a
 * full refresh, so those values are derived anew rather than adjusted. The unseen-cosmetics mark
 * stays outside that path: it is read at construction and cleared when the equips are saved.
 */
#include "frontend/seasons/SeasonPassData.h"

#include "backend/wrappers/Deck.h"
#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/SeasonTables.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"

#include <fmt/format.h>

#include <algorithm>

namespace Stonefray {

float FractionOfGoal(int count, int goal) {
    return goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0.0f;
}

SeasonPassDataSource::SeasonPassDataSource() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnInventoryChanged.Add(this, &SeasonPassDataSource::OnProfileChanged);
    user.OnDetailsChanged.Add(this, &SeasonPassDataSource::OnProfileChanged);
    HasUnseenCosmetics.SetValue(user.Season.HasUnseenCosmetics);
}

void SeasonPassDataSource::Refresh() {
    const GlobalConfig& config = *GlobalConfig::Instance();
    const SeasonPass& season = StonefrayUser::GetLocalUser().Season;
    const int goal = config.SeasonTierGoalStars();
    const int week = season.WeekIndex, tier = season.CurrentTier();
    const bool premium = season.HasPremium();
    const int tiers = config.SeasonRewardsTable().NumTiers();
    CurrentWeekIndex.SetValue(week);
    CurrentWeekDisplay.SetValue(week + 1);
    DaysRemaining.SetValue(config.SeasonDaysRemaining());
    // Tiers count from 0 but are shown from 1. With 50 tiers, a finished track at tier 50 still
    // shows 50, not 51.
    CurrentTierDisplay.SetValue(std::clamp(tier + 1, 0, tiers));
    HasPremiumPass.SetValue(premium);
    // Testing the goal first avoids a remainder by zero; 27 stars with a goal of 10 show 7.
    CurrentStars.SetValue(goal > 0 ? season.TotalStars() % goal : 0);
    GoalStars.SetValue(goal);
    CurrentTierProgressFrac.SetValue(FractionOfGoal(season.TierStars(), goal));
    CanSkipTiers.SetValue(premium && tier < tiers);
}

void SeasonTimeLeft::Update() {
    m_untilRedraw -= Time::Delta();
    if (m_untilRedraw <= 0)
        Redraw();
}

void SeasonTimeLeft::Redraw() {
    m_untilRedraw = 1;
    // The end time is divided by 1000 to match the clock's seconds, and the floor of 0 keeps a
    // finished season from showing negative time.
    const std::int64_t seconds = std::max<std::int64_t>(
        GlobalConfig::Instance()->SeasonEndTime() / 1000 - ServerClock::ServerUTCSecondsUnixTime(), 0);
    // For 1051509 seconds this gives 12 days, 292 % 24 = 4 hours and 17525 % 60 = 5 minutes, with
    // 9 seconds left over.
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const std::string left = days > 0 ? fmt::format("{}d {}h {:02}m {:02}s", days, hours, minutes, seconds % 60)
                                      : fmt::format("{}h {:02}m {:02}s", hours, minutes, seconds % 60);
    if (auto* label = GetComponent<Label>())
        label->SetText(Format(GetTranslation("LABEL_SEASON_ENDS_IN"), left));
}

void SaveCosmeticItemEquips::SaveEquips() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The profile and the bound value are cleared together because Refresh does not copy this
    // mark.
    user.Season.HasUnseenCosmetics = false;
    SeasonPassDataSource::Instance().HasUnseenCosmetics.SetValue(false);
    if (user.AreServerEquipsDirty())
        BackendWrapper::Deck::SaveEquips(user.Equips());
}

} // namespace Stonefray
