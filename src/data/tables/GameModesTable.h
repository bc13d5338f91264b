#pragma once

#include "data/tables/GameMode.h"
#include "foundation/JsonSerializer.h"

#include <memory>

namespace Stonefray {

/// The rules under which matches are played, by mode name. Times are in seconds.
class GameModesTable {
public:
    using Game = GameModeSections::Game;
    using Arena = GameModeSections::Arena;
    using ArenaModifiers = GameModeSections::ArenaModifiers;
    using DeckModifiers = GameModeSections::DeckModifiers;
    using UnitModifiers = GameModeSections::UnitModifiers;
    using BrickModifiers = GameModeSections::BrickModifiers;
    using ManaBricks = GameModeSections::ManaBricks;
    using FormationManaBricks = GameModeSections::FormationManaBricks;
    using RandomManaBricks = GameModeSections::RandomManaBricks;
    using BrickAbilityUpgrade = GameModeSections::BrickAbilityUpgrade;
    using BrickAbilityEarthquake = GameModeSections::BrickAbilityEarthquake;
    using BrickAbilityWallDamage = GameModeSections::BrickAbilityWallDamage;
    using Description = GameModeSections::Description;
    using GameMode = Stonefray::GameMode;

    /// Adds and replaces modes. Throws if any of them cannot be read.
    JsonReport Load(std::string_view json);
    /// Takes back the earlier table's modes that this one leaves out, where they stood: a friend's challenge or a
    /// match being rejoined may still name a mode that a newer bundle has dropped.
    void LoadOnTopOf(const GameModesTable& earlier);

    /// Modes are shared: a match keeps its own through a reload, and a change made to one lasts until the next.
    std::shared_ptr<GameMode> GetMode(std::string_view modeName) const { return m_gameModes.ValueOr(modeName); }
    const OrderedMap<std::string, std::shared_ptr<GameMode>>& Modes() const { return m_gameModes; }

private:
    OrderedMap<std::string, std::shared_ptr<GameMode>> m_gameModes;
};

} // namespace Stonefray
