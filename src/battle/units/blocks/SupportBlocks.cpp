/*
 * Gives the owner's side mana, speed, shields or healing. The mana and healing blocks read their
 * settings once, before their first update, and then work tick by tick; mana theft happens in
 * SimStart alone. Blocks that look for others in contact or nearby sort out friends with
 * TeamComponent::AreSameTeam, and those that must act once per object remember it in a
 * DamageBlackboard.
 */
#include "battle/units/blocks/SupportBlocks.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/look/Cue.h"
#include "battle/sim/look/Look.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/conditions/Shieldable.h"
#include "battle/units/effects/AreaOfEffectHelper.h"
#include "engine/core/Scenes.h"

namespace Stonefray {

void ManaBlockBehaviour::SimAwake() {
    if (const auto& rules = GameManager::FeatureConfig().mana_bricks) {
        // The countdown starts full, so the first payment comes one whole interval after the block
        // wakes.
        m_delay = m_pointTime = rules->point_time;
        m_points = rules->points;
    }
}

void ManaBlockBehaviour::SimUpdate(const SimulationTick& tick) {
    // An interval of 0 would pay on every tick and divide by zero in the fill below.
    if (m_pointTime <= 0)
        return;
    if ((m_delay -= tick.m_FixedDeltaTime) <= 0) {
        GiveMana(m_points);
        // Adding the interval, instead of resetting to it, keeps the overshoot: with an interval
        // of 2, a delay of -0.05 becomes 1.95, so payments do not drift.
        m_delay += m_pointTime;
    }
    if (FillObject)
        FillObject->SetLocalScale({1, 1 - m_delay.ToFloat() / m_pointTime.ToFloat(), 1});
}

void ManaBlockBehaviour::GiveMana(Fixed64 amount) const {
    Player* player = Player::GetPlayerForPlayerIndex(Team->OwnerPlayerIndex());
    if (!player)
        return;
    player->GainMana(amount);

    const GameManager& game = *GameManager::Instance();
    // The mana is already paid by now; a simulation that is catching up skips just the popup and
    // the sound.
    if (game.IsSimulationCatchingUp())
        return;
    if (const GameObject* popup =
            Instantiate(game.m_EarnMana, Owner().Position(), Quaternion(), game.m_DynamicObjectsRoot))
        TellLooks(*popup, {LookEvent::Kind::Gained, static_cast<float>(amount.ToInt())}, Search::IncludeInactive);
    if (player->IsLocalPlayer())
        PlayCue(PaySound, Owner().Position());
}

void ManaStealBlockBehaviour::SimStart(const SimulationTick& tick) {
    const Ref<Player> thief = Player::GetPlayerForPlayerIndex(Team->OwnerPlayerIndex());
    // Nothing repeats this later, so mana that an opponent gains afterwards is left alone.
    for (const Ref<Player>& opponent : Player::GetOpponents(Team->OwnerPlayerIndex())) {
        thief->TakeManaOf(*opponent);
    }
}

void ZipBlockBehaviour::SimStart(const SimulationTick& tick) {
    Collider = GetComponent<IFixedCollider>();
    m_Contacts.reserve(16);
    TellLooks(Owner(), {.kind = LookEvent::Kind::OpponentsTile, .grid = OpposingTeamTexCoords});
}

void ZipBlockBehaviour::SimUpdate(const SimulationTick& tick) {
    Collider->Contacts(m_Contacts);
    // An object is recorded before OnContact looks at its side. An enemy is therefore used up at
    // first touch, and gets no speed even if it changes sides later.
    for (const FixedContact& contact : m_Contacts)
        if (const GameObject& other = contact.m_Collider->Owner(); m_handledObjects.AddTarget(other))
            OnContact(other);
}

void ZipBlockBehaviour::OnContact(const GameObject& other) const {
    const auto* unit = other.GetComponent<UnitBehaviour>();
    if (!unit || !TeamComponent::AreSameTeam(Team, &other))
        return;
    unit->StatModifiers().AddSpeedModifier(CardDetails->Stat("speed_up"), 1, TroopParticleEffect);
    PlayCue(TriggerSound);
}

void ShieldRadiusBlockBehaviour::SimUpdate(const SimulationTick& tick) {
    constexpr int ShieldHits = 1;
    ForEachObjectInArea(Position(), Radius, [&](const GameObject& other) {
        if (!other.GetComponent<Shieldable>() || !TeamComponent::AreSameTeam(Team, &other))
            return;
        HealthComponent& health = *Ref(other.GetComponent<HealthComponent>());
        // The shield is tested first, so a unit that already has one is not recorded and can still
        // get this block's shield once its own is spent.
        if (health.ShieldHitsRemaining <= 0 && m_HasBeenShielded.AddTarget(other))
            health.SetShieldValueWhenZero(ShieldHits);
    });
}

void HealRadiusBlockBehaviour::SimStart(const SimulationTick& tick) {
    m_healAmount = CardDetails->Stat("heal_hitpoints");
    m_healBlocks = CardDetails->Stat("heal_blocks") != 0;
}

void HealRadiusBlockBehaviour::SimUpdate(const SimulationTick& tick) {
    const BoardCell& ownCell = *Cell();
    int healed = 0;
    GameBoard::Instance()->IterateCellsInArena(ownCell.m_CellX, ownCell.m_CellZ, Radius, [&](const BoardCell& cell) {
        // The block's own cell is left out, and with it whatever else stands there.
        if (&cell != &ownCell)
            for (const Ref<IFixedCollider>& collider : cell.m_Objects)
                healed += Heal(collider->Owner(), m_healAmount * tick.m_FixedDeltaTime);
    });
    // Sent on every tick, with 0 if nobody gained, so the look also learns when healing stops.
    TellLooks(Owner(),
              {.kind = LookEvent::Kind::Healing, .value = static_cast<float>(healed), .cue = HealingSoundLoop});
}

bool HealRadiusBlockBehaviour::Heal(const GameObject& other, Fixed64 amount) const {
    auto* health = other.GetComponent<HealthComponent>();
    // A unit notices its death only in its next update; healed before that, it would never die.
    if (!health || health->IsDead() || !TeamComponent::AreSameTeam(Team, &other))
        return false;
    const bool isBlock = Has(health->TakeDamageFlags, DamageUtils::TakeDamageFlags::TakeDamageAsBlock);
    return (m_healBlocks || !isBlock) && health->Heal(&Owner(), amount);
}

} // namespace Stonefray
