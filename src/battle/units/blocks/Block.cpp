/*
 * Ties one block's health to all that reacts to it: its look, its sounds, the game manager and the
 * board. Init must run first, since it finds the components and subscribes the handlers. From then
 * on damage, healing and death arrive as callbacks from the HealthComponent, and each handler
 * first passes the new share of hit points to the look. Death also reports the block to the game
 * manager and has the board take it away.
 */
#include "battle/units/blocks/Block.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/look/Cue.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "engine/core/Lint.h"
#include "foundation/SceneObjects.h"

namespace Stonefray {

void Block::Init(const BlockData& blockData, const Deck::Card& card, int ownerPlayerIndex) {
    FixedTransform = GetComponentInChildren<Stonefray::FixedTransform>();
    FixedCollider = GetComponentInChildren<IFixedCollider>();
    m_Look = GetComponentInChildren<Look>();
    Team = GetOrCreate<TeamComponent>(*this);
    Health = GetOrCreate<HealthComponent>(*this);
    CardDetails = GetOrCreate<CardDetailsComponent>(*this);

    Team->SetOwnerPlayerIndex(ownerPlayerIndex);
    CardDetails->m_Card = card;
    Health->OnDamaged.Add(this, &Block::OnDamaged);
    Health->OnHealed.Add(this, &Block::OnHealed);
    Health->OnDeath.Add(this, &Block::OnDeath);
    Health->TakeDamageFlags = DamageUtils::TakeDamageFlags::TakeDamageAsBlock;
    Health->HitPoints = Health->MaxHitPoints = card.HitPoints;
    // Zero leaves the card's hit points in force. With 3 set, a stone block gets 4 hits and the
    // others 3.
    if (const int hits = GameManager::GameMode().Bricks().fixed_num_hits; hits != 0)
        UseFixedHits(card.CardId() == Constants::StoneBlockId ? hits + 1 : hits);

    // Reads m_Type, so the type must be set before Init, as InstantiateBlock does.
    TellLook(m_Look, {LookEvent::Kind::Made, static_cast<float>(m_Type)});
    m_DestroyedSound = blockData.m_DestroyedSound;
    m_DamagedSound = blockData.m_DamagedSound;
    m_SpawnSound = blockData.m_SpawnSound;
    m_AIDefenceFactor = blockData.m_AIDefenceFactor;
}

void Block::SimStart(const SimulationTick& tick) {
    TellLook(m_Look, {LookEvent::Kind::Entered});
}

void Block::SimUpdate(const SimulationTick& tick) {
    ++m_FramesSinceDPS;
}

void Block::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Team->OwnerPlayerIndex());
    serialiser.Serialise(Health->HitPoints);
    serialiser.Serialise(m_Type);
}

void Block::Validate(Lint& lint) const {
    if (!GetComponent<IFixedCollider>() || !GetComponentInChildren<Look>())
        lint.Error(*this, "a block needs a collider and a look, such as a BlockVisual");
}

// Makes the number of hits count, not their strength: the amount and type of a hit are ignored.
// With 4 hits, each takes 100 / 4 = 25, and the fourth brings the block to zero.
void Block::UseFixedHits(int hits) {
    // The share rounds down where it does not divide this evenly, and the block then takes one hit more.
    constexpr int FixedHitPoints = 100;
    // Replaces the card's hit points, which Init stored earlier.
    Health->OnSimStarted.Add(this,
                             [](HealthComponent& health) { health.HitPoints = health.MaxHitPoints = FixedHitPoints; });
    Health->GetAdjustedDamage = [this, hits](Fixed64, DamageUtils::Type) {
        return hits == 0 ? 0 : Health->MaxHitPoints / hits;
    };
}

void Block::OnDamaged(GameObject* attacker, Fixed64 amount, DamageUtils::Type type, DamageUtils::Flags flags) {
    constexpr int QuietFrames = 5;
    UpdateVisualForHealth();
    // Damage that a block does to itself shows in its health, but causes no sound and no hurt
    // reaction.
    if (attacker == &Owner())
        return;
    // DPS damage is heard again only from the sixth update after the last sound. Other hits are
    // heard at once, and restart the count too.
    if (m_DamagedSound && (!DamageUtils::IsDPS(flags) || m_FramesSinceDPS > QuietFrames)) {
        PlayCue(m_DamagedSound, Owner().Position());
        m_FramesSinceDPS = 0;
    }
    TellLook(m_Look, {LookEvent::Kind::Hurt});
}

void Block::OnHealed(GameObject* healer, Fixed64 amount) {
    UpdateVisualForHealth();
    TellLook(m_Look, {LookEvent::Kind::Healed});
}

void Block::OnDeath(GameObject* attacker, DamageUtils::Flags flags) {
    UpdateVisualForHealth();
    // The attacker may be null or have no team; the destroyer is then reported as Uninitialised.
    const TeamComponent* destroyer = attacker ? attacker->GetComponentInParent<TeamComponent>() : nullptr;
    GameManager::Instance()->OnBlockDestroyed(CardDetails->Card(), Team->OwnerPlayerIndex(),
                                              destroyer ? destroyer->OwnerPlayerIndex() : TeamComponent::Uninitialised);
    GameBoard::Instance()->DestroyBlock(this, !DamageUtils::IsNoDeathResidual(flags), true);
    PlayCue(m_DestroyedSound, Owner().Position());
}

void Block::UpdateVisualForHealth() {
    // The look gets a share, not points: 30 of 120 gives 0.25.
    TellLook(m_Look,
             {LookEvent::Kind::Health, InverseLerp(0, Health->MaxHitPoints.ToFloat(), Health->HitPoints.ToFloat())});
}

} // namespace Stonefray
