/*
 * Lays a trail of ice one row at a time. Each piece waits out its timer, grows once, and hands the
 * new pieces its contact damage, template, count and a single direction. The trail stops at the
 * latest where the board does.
 */
#include "battle/units/spells/IceLaneInstance.h"

#include "battle/units/effects/AreaDamage.h"

namespace Stonefray {

void IceLaneInstance::SimUpdate(const SimulationTick& tick) {
    if ((m_spawnTimer -= tick.m_FixedDeltaTime) > 0 || std::exchange(m_doneSpawning, true))
        return;
    if (m_spawnForwards)
        Grow(1);
    if (m_spawnBackwards)
        Grow(-1);
}

void IceLaneInstance::Grow(int direction) {
    const GameBoard& board = *GameBoard::Instance();
    const auto [x, z] = board.GetCellCoordForPosition(Position());
    // Decided before the loop, because InitNewInstance raises spawnCounter with every piece. With
    // a threshold of 5 the forward pieces hold 1 to 5, and the one holding 5 spawns three.
    const int spread = spawnCounter > 0 && spawnCounter == iceBranchingThreshold ? 1 : 0;
    for (int lane = x - spread; lane <= x + spread; ++lane)
        if (const BoardCell* cell = board.GetCell(lane, z + direction))
            if (const GameObject* piece = SpawnOffspring(Template, cell->Position()))
                InitNewInstance(*Ref(piece->GetComponent<IceLaneInstance>()), direction);
}

void IceLaneInstance::InitNewInstance(IceLaneInstance& instance, int direction) {
    Ref(instance.GetComponent<DamageOnContact>())->CopyFrom(*Ref(GetComponent<DamageOnContact>()));
    // The first piece counts twice, so the backward branch splinters one piece sooner than the forward one.
    ++spawnCounter;
    // Pieces past the threshold restart at 0, so each splinter runs straight again before it
    // branches.
    instance.spawnCounter = spawnCounter > iceBranchingThreshold ? 0 : spawnCounter;
    instance.m_spawnForwards = direction > 0;
    instance.m_spawnBackwards = direction < 0;
    instance.Template = Template;
}

} // namespace Stonefray
