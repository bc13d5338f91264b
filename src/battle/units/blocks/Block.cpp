#include "battle/units/blocks/Block.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/blocks/BlockControl.h"
#include "foundation/SceneObjects.h"
#include "net/MatchInstance.h"

namespace Stonefray {

void Block::Init(const BlockData& blockData, const Deck::Card& card, int ownerPlayerIndex) {
    FixedTransform = GetComponentInChildren<Stonefray::FixedTransform>();
    FixedCollider = GetComponentInChildren<IFixedCollider>();
    Team = GetOrCreate<TeamComponent>(*this);
    Health = GetOrCreate<HealthComponent>(*this);
    CardDetails = GetOrCreate<CardDetailsComponent>(*this);

    Health->OnDeath.Add(this, &Block::OnDeath);
    Health->TakeDamageFlags = DamageUtils::TakeDamageFlags::TakeDamageAsBlock;
    Health->HitPoints = Health->MaxHitPoints = card.HitPoints;
    Team->SetOwnerPlayerIndex(ownerPlayerIndex);
    CardDetails->m_Card = card;

    m_DestroyedSound = blockData.m_DestroyedSound;
    m_DamagedSound = blockData.m_DamagedSound;
    m_SpawnSound = blockData.m_SpawnSound;
    m_AIDefenceFactor = blockData.m_AIDefenceFactor;
}

void Block::SimGatherState(IBinarySerialiser& serialiser) const {
    serialiser.Serialise(Team->OwnerPlayerIndex());
    serialiser.Serialise(Health->HitPoints);
    serialiser.Serialise(m_Type);
}

void Block::OnDeath(GameObject* attacker, DamageUtils::Flags flags) {
    const TeamComponent* destroyer = attacker ? attacker->GetComponentInParent<TeamComponent>() : nullptr;
    if (const auto& match = GameManager::Instance()->Match())
        match->OnBlockDestroyed(CardDetails->Card(), Team->OwnerPlayerIndex(),
                                destroyer ? destroyer->OwnerPlayerIndex() : TeamComponent::Uninitialised);
    GameBoard::Instance()->DestroyBlock(this, !Has(flags, DamageUtils::Flags::NoDeathResidual), true);
}

} // namespace Stonefray
