/*
 * Makes the season pass and challenge classes known by type, so that content can name them.
 * Components go in through the first two lists and data sources through the third. After that, two
 * backend events are given handlers: one refreshes the season after login, the other flags unseen
 * cosmetics.
 */
#include "backend/wrappers/Login.h"
#include "backend/wrappers/Quests.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Types.h"
#include "engine/render/Sprite.h"
#include "frontend/HubTypes.h"
#include "frontend/seasons/ChallengeComplete.h"
#include "frontend/seasons/SeasonChallenges.h"
#include "frontend/seasons/SeasonPassData.h"
#include "frontend/seasons/SeasonPassUpsell.h"
#include "frontend/seasons/SeasonTrack.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

namespace {

void MarkUnseenCosmetics() {
    // Only ever raises the flag, so a repeated event changes nothing.
    SeasonPassDataSource::Instance().HasUnseenCosmetics.SetValue(true);
}

} // namespace

void RegisterSeasonTypes() {
    RegisterTypes<SaveCosmeticItemEquips, SeasonTimeLeft, ScrollToCurrentTier, InspectRewardIndex,
                  RefreshSeasonPassUpsellDataSource, SeasonPassPurchase, SelectInspectWeek, SeasonRewardItemPreview,
                  PopulateRewardTiersList>();
    RegisterTypes<ShowSeasonPopup, ShowChallengeCompletePopup, ShowChallengeRewardsPopup, ChallengeCompletePopup,
                  ChallengeStarSpawnedEnabler, ChallengeSlotHider, ChallengeStarSpawner, ChallengeStar,
                  ChallengeStarMagnet, ChallengeRewardPopup>();
    RegisterDataSources<SeasonPassDataSource, SeasonRewardsDataSource, InspectingSeasonRewardDataSource,
                        InspectingItemDataSource, SeasonPassUpsellDataSource, CurrentChallengesDataSource,
                        DailyChallengesDataSource, InspectWeekChallengesDataSource,
                        ChallengeCompleteSequenceDataSource>();
    // The lambda captures nothing, so it can run on other threads and after this function has
    // returned. Adding the handlers directly here would hook the calling thread alone.
    Engine::HookEveryThread([] {
        BackendWrapper::Login::OnTakenIn.Add(&RefreshSeasonAfterLogin);
        BackendWrapper::Quests::OnUnseenCosmetics.Add(&MarkUnseenCosmetics);
    });
}

} // namespace Stonefray
