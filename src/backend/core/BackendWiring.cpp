// Who handles what: the sections of a reply, what the profile wants sent, and what the layers below ask for.

#include "backend/core/Backend.h"

#include "backend/core/GameRequest.h"
#include "backend/core/GameSparksManager.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/core/PlayerUpdate.h"
#include "backend/wrappers/Chests.h"
#include "backend/wrappers/Deck.h"
#include "backend/wrappers/Friends.h"
#include "backend/wrappers/Game.h"
#include "backend/wrappers/Guild.h"
#include "backend/wrappers/Inbox.h"
#include "backend/wrappers/Inventory.h"
#include "backend/wrappers/Mine.h"
#include "backend/wrappers/News.h"
#include "backend/wrappers/PlayerDetails.h"
#include "backend/wrappers/Popups.h"
#include "backend/wrappers/Purchasing.h"
#include "backend/wrappers/Quests.h"
#include "battle/sim/MatchDetails.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "net/IMatchmakingBackend.h"
#include "platform/services/AppServices.h"
#include "services/FirebaseManager.h"
#include "services/IServicesBackend.h"
#include "services/analytics/events/CurrencyEvents.h"

namespace Stonefray {

using namespace BackendWrapper;

namespace {

// Lets the services layer reach the backend through an interface, so that it need not include the
// backend's own headers.
class ServicesBackend : public Object, public IServicesBackend {
public:
    bool IsLoggedIn() const override {
        const GameSparksManager* session = GameSparksManager::Instance();
        // Before a session manager exists, the answer is simply not logged in.
        return session && session->IsLoggedIn();
    }
    void RegisterPushToken(const std::string& token, Callback<const std::optional<std::string>&> onComplete) override {
        Backend::Instance().RegisterFirebasePush(token, std::move(onComplete));
    }
    void AcceptFriendInvite(const std::string& inviteId, Callback<bool, const std::string&> onComplete) override {
        Friends::AcceptFriendUrl(inviteId, std::move(onComplete));
    }
};

// Matchmaking's way to the backend. The two ticket calls and the config request hand over raw
// replies, and the caller passes them back through CheckError and HandlePlayerUpdates as it needs.
class MatchmakingBackend : public Object, public IMatchmakingBackend {
public:
    // Shared by handing in and withdrawing, which are the same request and differ in their fields.
    static constexpr char TicketRequest[] = "MatchmakingRequest";

    void RequestConfig(const std::string& gameMode, ResponseCallback onReply) override {
        // Sent as text, though the hash is a number in the game.
        const std::string versionHash = std::to_string(GlobalConfig::Instance()->Version.VersionHash());
        GameRequest("GetMatchmakingConfig", {{"VersionHash", versionHash}, {"GameMode", gameMode}})
            .Log(" Requesting MatchMaking config...")
            .Send(std::move(onReply));
    }
    void HandInTicket(const MatchmakingConfig& config, const Json& participantData, const Json& matchData,
                      ResponseCallback onReply) override {
        GameRequest::Stock(TicketRequest, {{"skill", config.skill_rating},
                                           {"matchShortCode", config.match_short_code},
                                           {"matchGroup", config.match_group},
                                           {"participantData", participantData},
                                           {"matchData", matchData}})
            .Log(" Doing matchmaking request")
            .Send(std::move(onReply));
    }
    // The action field turns the ticket request into a cancellation. Short code and group are
    // taken from the config, so it has to be the one with which the ticket was handed in.
    void WithdrawTicket(const MatchmakingConfig& config) override {
        // Sent without a callback, so the caller does not learn whether the withdrawal succeeded.
        GameRequest::Stock(
            TicketRequest,
            {{"matchShortCode", config.match_short_code}, {"matchGroup", config.match_group}, {"action", "cancel"}})
            .Send();
    }
    bool CheckError(const BackendResponse& response, std::string_view requestType) override {
        return Backend::Instance().CheckError(response, requestType);
    }
    void HandlePlayerUpdates(const Json& scriptData) override {
        // False because these replies are not logins; the granted reward that the call returns is
        // dropped.
        Backend::Instance().HandlePlayerUpdates(scriptData, false);
    }
    void SetPollingEnabled(bool enabled) override { GameSparksMessageCentre::SetPollingEnabled(enabled); }
};

} // namespace

// The order of entry is the order in which HandlePlayerUpdates runs the handlers. If a reply lists
// playerDecks before inventoryUpdate, the inventory is still handled first. Moving a line here
// therefore changes which sections a handler finds already applied.
void Backend::RegisterSections() {
    // The assignment replaces the whole map, so it has to come before Friends::Init and the loop
    // below, whose entries it would otherwise wipe out.
    m_UpdateHandlers = {
        {"inventoryUpdate", Inventory::HandleInventoryUpdate},
        {"playerDecks", BackendWrapper::Deck::HandleDecksUpdated},
        {"currentMatch", Game::HandleCurrentMatchUpdated},
        {"voidedMatch", Game::HandleVoidedMatch},
        {"quests", Quests::HandleQuestsUpdated},
        {"playerMiningMap", Mine::HandleMiningMapUpdated},
        {"playerMiningState", Mine::HandleMineStateUpdated},
        {"playerChests", Chests::HandlePlayerChests},
        {"chestReward", Chests::HandleChestReward},
        {"playerDetails", PlayerDetails::HandlePlayerDetailsUpdated},
        {"progression", PlayerDetails::HandlePlayerArenaProgressionUpdated},
        {"guildData", Guild::HandleGuildDataUpdated},
        {"guildPermissions", Guild::HandlePermissions},
        {"inbox", Inbox::HandleInboxUpdate},
    };
    // A wrapper that owns its sections enters them itself, in their place in the order.
    Friends::Init(*this);
    // These go in one by one, behind the sections that Friends::Init enters, because a second
    // assignment would discard the earlier ones. The element type is spelled out since a braced
    // list that mixes functions and lambdas gives the compiler nothing to deduce it from.
    for (const auto& [name, handler] : std::initializer_list<std::pair<const char*, UpdateHandler>>{
             {"newsItems", News::HandleNewsItemUpdate},
             {"newsState", News::HandleNewsStateUpdate},
             {"offers", BackendWrapper::Purchasing::HandleAvailableOffersUpdated},
             {"popups", Popups::HandlePopupsUpdated},
             {"season_rewards", Quests::HandleSeasonPassPendingRewards},
             {"completed_challenges", Quests::HandleSeasonPassCompletedChallenges},
             {"bankUpdate", Inventory::HandleBankUpdate},
             {"arenaReward", PlayerDetails::HandleArenaReward},
             {"cardSkins", Inventory::HandleCardSkinUpdate},
             {"tutorialState", [](const Json&section, PlayerUpdate&) { OnTutorialStateUpdated(section); }},
             {"prefs", [](const Json&section, PlayerUpdate&update) { update.User.OnUserPreferencesUpdated(section); }},
         })
        SetUpdateHandler(name, handler);
    // Pushed messages arrive outside any reply, so they have subscriptions of their own beside the
    // section handlers.
    GameSparksMessageCentre::OnGuildDetailsUpdated.Add({this, Guild::OnGuildDataChangedMessage});
    GameSparksMessageCentre::OnInboxMessage.Add({this, Inbox::OnInboxMessage});
    // Looks the user up when a message arrives instead of holding on to a reference from the time
    // of registration.
    GameSparksMessageCentre::OnChatMessage.Add(
        this, [](const BackendMessage& message) { StonefrayUser::GetLocalUser().OnChatMessage(message.Data()); });
}

// The profile raises events in its outbox instead of calling the backend, and this is where they
// are turned into requests. An event left out here would be raised without anything being sent
// from this class.
void Backend::ServeProfile() {
    ProfileOutbox& outbox = StonefrayUser::GetLocalUser().Outbox;
    outbox.ChangeDeck.Add(
        this, [](int slot, const std::vector<int>& cards) { BackendWrapper::Deck::ChangeDeck(slot, cards); });
    outbox.ChangeDeckSlot.Add(this, [](int slot) { BackendWrapper::Deck::ChangeDeckSlot(slot); });
    outbox.SavePreferences.Add(this, [](const Json& prefs) { PlayerDetails::SavePreferences(prefs); });
    outbox.ActionInboxMessage.Add({this, Inbox::ActionInboxMessage});
    outbox.SetPopupShown.Add({this, Popups::SetShown});
    outbox.SetPopupDismissed.Add({this, Popups::SetDismissed});
    // This one goes to analytics rather than to the backend: reaching level 7 submits
    // earn_player_level with "player_level" and 7.
    outbox.LevelReached.Add(this,
                            [](int level) { Analytics::Events::earn_player_level("player_level", level).Submit(); });
    // Tells the app services which player is signed in, using the id the profile has just learnt.
    outbox.PlayerIdentified.Add(this, [](const std::string& id) { AppServices::Instance().SetUserId(id); });
}

// The lower layers know only their interfaces, so the backend fills in the Current pointers and
// forwards the messages meant for them. Until this has run, code that goes through Current does
// not reach these two classes.
void Backend::ServeLayersBelow() {
    // Only the address is kept, so the object behind it has to live for as long as the services
    // may call it.
    IServicesBackend::Current = &EngineLocal<ServicesBackend>();
    IMatchmakingBackend::Current = &EngineLocal<MatchmakingBackend>();
    // Found and not found are separate messages, and each is forwarded whole, so that matchmaking
    // reads the contents itself.
    GameSparksMessageCentre::OnMatchFoundMessage.Add(
        this, [](const BackendMessage& message) { IMatchmakingBackend::OnMatchFound(message); });
    GameSparksMessageCentre::OnMatchNotFoundMessage.Add(
        this, [](const BackendMessage& message) { IMatchmakingBackend::OnMatchNotFound(message); });
    // Unlike the two above, this passes on only the message's data, without the message around it.
    GameSparksMessageCentre::OnGenericPushMessage.Add(
        this, [](const BackendMessage& message) { FirebaseManager::DeliverPushMessage(message.Data()); });
}

} // namespace Stonefray
