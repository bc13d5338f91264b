/*
 * Gives a unit the skin and level of another card until its health first reports damage. OnSpawn
 * picks the card and stores it in randomCardId, SimStart shows a level to match, and OnDamaged
 * puts the real skin and level back. The steps share randomCardId, so the pick has to come before
 * the level is worked out.
 */
#include "battle/units/conditions/DisguiseBehaviour.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"
#include "battle/units/Effects.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"

namespace Stonefray {

void DisguiseBehaviour::SimAwake() {
    Behaviour = GetComponentInChildren<UnitBehaviour>();
    Skinner = GetComponentInChildren<UnitSkinner>();
    Behaviour->OnSpawn.Add(this, &DisguiseBehaviour::OnSpawn);
    Behaviour->Health->OnDamaged.Add(this, &DisguiseBehaviour::OnDamaged);
}

void DisguiseBehaviour::SimStart(const SimulationTick& tick) {
    ShowLevel(PretendedLevel());
}

void DisguiseBehaviour::Validate(Lint& lint) const {
    Effects::RequireLookOnly(lint, *this, RevealedParticleEffect);
    Effects::RequireLookOnly(lint, *this, DisguisedParticleEffect);
}

void DisguiseBehaviour::OnSpawn() {
    const std::vector<int> candidates = CandidateCards();
    if (candidates.empty())
        return;
    // The number drawn is an index into the list, so two devices agree on the disguise only if
    // their candidates also stand in the same order.
    randomCardId = candidates[GameManager::Sim()->RandomRange(0, static_cast<int>(candidates.size()))];
    Skinner->SetSkin(randomCardId, 0);
    if (Behaviour->Team->IsLocalPlayer())
        m_disguisedEffect = Instantiate(DisguisedParticleEffect, &Owner());
}

void DisguiseBehaviour::OnDamaged(GameObject*, Fixed64, DamageUtils::Type, DamageUtils::Flags) {
    // Unsubscribing first makes the reveal happen once. A unit that found no candidate card passes
    // through here too on its first damage.
    Behaviour->Health->OnDamaged.Remove(this, &DisguiseBehaviour::OnDamaged);
    randomCardId = 0;
    Skinner->SetSkin(Behaviour->CardDetails->Id(), 0);
    ShowLevel(Behaviour->CardDetails->Level());
    PlayCue(RevealedSound);
    RemoveDisguisedEffect();
    Effects::Show(RevealedParticleEffect, Behaviour->Position().ToVector3());
}

std::vector<int> DisguiseBehaviour::CandidateCards() const {
    const CardDetailsComponent& own = *Behaviour->CardDetails;
    // The card's own stat caps the cost of a disguise. The loop also leaves out the unit's own id,
    // since that would disguise nothing.
    const int maxCost = own.Stat("mana_disguises").ToInt();
    std::vector<int> ids;
    // Released cards only: a developer sees more, and both devices must draw from the same list.
    for (const auto& [id, card] : GlobalConfig::Instance()->GetCardDetails())
        if (card->Enabled() && card->CardType() == CardDetails::CardTypeUnit && card->AllowedInDeck() &&
            card->ManaCost() <= maxCost && id != own.Id())
            ids.push_back(id);
    return ids;
}

int DisguiseBehaviour::PretendedLevel() const {
    const CardDetailsComponent& own = *Behaviour->CardDetails;
    const auto& deck = Player::GetPlayerForPlayerIndex(Behaviour->Team->OwnerPlayerIndex())->CurrentDeck;
    if (!deck)
        return own.Level();
    // A disguise found in the owner's deck shows its true level there, so it matches what the
    // opponent may see of that card elsewhere.
    if (const Deck::Card* card = deck->GetCardWithId(randomCardId))
        return card->Level();
    int sum = 0, count = 0;
    for (const Deck::Card& card : deck->m_Cards) {
        if (card.CardId() != own.Id()) {
            sum += card.Level();
            ++count;
        }
    }
    // Integer division rounds down: other cards at levels 3, 4 and 6 give 13 / 3 = 4. The count is
    // 0 when the deck holds nothing but this card, and the unit's own level then avoids a division
    // by zero.
    return count > 0 ? sum / count : own.Level();
}

void DisguiseBehaviour::ShowLevel(int level) const {
    TellLooks(Owner(), {LookEvent::Kind::Level, static_cast<float>(level)});
}

void DisguiseBehaviour::RemoveDisguisedEffect() {
    constexpr float FadeSeconds = 1;
    // Emptying the member first means that a second call finds no marker to fade, while the old
    // one lives on for FadeSeconds. It is null wherever the unit's owner is not the local player.
    GameObject* marker = std::exchange(m_disguisedEffect, nullptr);
    if (marker)
        TellLooks(*marker, {LookEvent::Kind::Fading});
    Destroy(marker, FadeSeconds);
}

} // namespace Stonefray
