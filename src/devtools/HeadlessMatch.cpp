/*
 * Turns a setup into match details, or takes finished ones, and plays them in the real gameplay
 * scene. Both constructors go through Start, which readies the tables, the audio and the local
 * user before it loads the scene. After that the caller moves the engine on: RunFrames in fixed
 * steps, counting simulation frames, and RunUntil in long ones, watching the game state.
 */
#include "devtools/HeadlessMatch.h"

#include "audio/AudioManager.h"
#include "data/GlobalConfig.h"
#include "data/constants/Cards.h"
#include "data/constants/Scenes.h"
#include "data/profile/AIDetails.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"

namespace Stonefray {
namespace {

// Names a person both in the details and as the local user, so the two ids must come from here to
// agree.
std::string PlayerIdOf(int playerIndex) {
    return fmt::format("player-{}", playerIndex);
}

MatchParticipant ParticipantOf(const MatchSetup& setup, int playerIndex) {
    // The local side is a person whatever the setup says. With an idle or remote opponent, both
    // sides take the profile below and their deck from the setup.
    if (playerIndex != setup.localPlayerIndex && setup.opponent == MatchSetup::Opponent::Computer) {
        const AIDetails ai{.name = "Computer", .persona_id = setup.personaId, .skill = 1000};
        // The person's profile below has no experience.
        return {std::to_string(setup.personaId), playerIndex + 1, PublicUserProfile::FromAIDetails(ai, 0)};
    }
    const auto profile = std::make_shared<PublicUserProfile>();
    profile->DisplayName = profile->PlayerId = PlayerIdOf(playerIndex);
    profile->SetCurrentDeck(setup.decks[playerIndex]);
    profile->SkillRating = setup.skillRating;
    return {profile->PlayerId, playerIndex + 1, profile};
}

std::shared_ptr<MatchDetails> DetailsOf(const MatchSetup& setup) {
    const auto details = std::make_shared<MatchDetails>();
    details->m_matchId = setup.matchId;
    details->m_data.m_gameMode = setup.gameMode;
    for (const int playerIndex : {0, 1}) {
        const MatchParticipant participant = ParticipantOf(setup, playerIndex);
        details->m_participants.Set(participant.m_PlayerId, participant);
    }
    return details;
}

} // namespace

PublicUserProfile::CardLevels MatchSetup::StarterDeck() {
    PublicUserProfile::CardLevels deck;
    for (const int cardId : Constants::DefaultDeck)
        deck.Set(cardId, 1);
    return deck;
}

HeadlessMatch::HeadlessMatch(Engine& engine, const MatchSetup& setup) : m_Engine(engine) {
    Start(DetailsOf(setup), PlayerIdOf(setup.localPlayerIndex), setup.decks[setup.localPlayerIndex],
          setup.returnToScreenId);
    // This has to follow Start, which loads the scene whose simulation is used here. The other
    // side is 1 minus the local index: 0 gives 1, and 1 gives 0.
    if (setup.opponent == MatchSetup::Opponent::Idle) {
        Current = this;
        GameManager::Sim()->SetPlayerFlags(1 - setup.localPlayerIndex, true, false);
    }
}

HeadlessMatch::HeadlessMatch(Engine& engine, std::shared_ptr<MatchDetails> details, const std::string& localPlayerId,
                             const PublicUserProfile::CardLevels& deck)
    : m_Engine(engine) {
    Start(std::move(details), localPlayerId, deck, "");
}

void HeadlessMatch::Start(std::shared_ptr<MatchDetails> details, const std::string& localPlayerId,
                          const PublicUserProfile::CardLevels& deck, const std::string& returnToScreenId) {
    GlobalConfig::WithShippedTables();
    // A manager that already exists is kept, so a further match does not add a second one.
    if (!AudioManager::Instance())
        Instantiate(Resources::Load<GameObject>("Audio/Managers"));
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.PlayerId = localPlayerId;
    user.OnUserInventoryUpdated(deck);

    const auto match = std::make_shared<MatchInstance>(std::move(details));
    match->ReturnToScreenId = returnToScreenId;
    // The match is handed over before the scene loads, so that it is there when the scene's
    // objects start.
    MatchSession::Carry(match);
    Scenes::LoadNow(Constants::GameplaySceneName);
    // A step of no length lets the scene start up without moving time on.
    m_Engine.Step(0);
}

void HeadlessMatch::RunFrames(int count) {
    constexpr int PatienceInSteps = 250;
    const Ref<Simulation> simulation = GameManager::Sim();
    for (int done = 0; done < count; ++done) {
        // A fixed step is shorter than a frame, so none is skipped.
        const int frame = simulation->LocalSimulationFrame();
        // The count starts again for each frame, so a long run does not use up the patience; 250
        // steps within one frame do.
        for (int steps = 0; simulation->LocalSimulationFrame() == frame; ++steps) {
            if (steps == PatienceInSteps)
                throw std::runtime_error(fmt::format("The simulation stands still at frame {}", frame));
            m_Engine.Step(Time::FixedDelta);
        }
    }
}

void HeadlessMatch::RunUntil(GameManager::GameState state, float maxSeconds) {
    // States compare by their order, so one that has already been passed ends the loop at once.
    // The limit is tested before each step: with maxSeconds at 0, one step still runs before it
    // throws.
    for (float elapsed = 0; GameManager::Instance()->CurrentGamestate() < state; elapsed += Time::MaxDelta) {
        if (elapsed > maxSeconds)
            throw std::runtime_error(fmt::format("The match did not reach {}", EnumName(state)));
        m_Engine.Step(Time::MaxDelta);
    }
}

} // namespace Stonefray
