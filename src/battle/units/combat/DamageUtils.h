#pragma once

#include "engine/core/Describe.h"
#include "foundation/Fixed64.h"

#include <string_view>

namespace Stonefray {
class LevelledCard;
} // namespace Stonefray

namespace Stonefray::DamageUtils {

enum class Type { Generic, Fire, Ice, Poison, Spell };
DESCRIBE_ENUM(Type, Generic, Fire, Ice, Poison, Spell);

/// What a hit may hurt, and how.
enum class Flags {
    None = 0,
    NoDeathResidual = 1,
    /// Receivers leave out their reactions to single hits.
    IsDamagePerSecond = 2,
    DamageFriendlyBlocks = 4,
    DamageFriendlyUnits = 8,
    DamageEnemyBlocks = 16,
    DamageEnemyUnits = 32,
    /// Passes by resistances and fixed numbers of hits.
    IgnoreDamageAdjust = 64,
    DamageBlocks = DamageFriendlyBlocks | DamageEnemyBlocks,
    DamageUnits = DamageFriendlyUnits | DamageEnemyUnits,
    Default = DamageEnemyBlocks | DamageEnemyUnits
};
DESCRIBE_ENUM(Flags, None, NoDeathResidual, IsDamagePerSecond, DamageFriendlyBlocks, DamageFriendlyUnits,
              DamageEnemyBlocks, DamageEnemyUnits, IgnoreDamageAdjust, DamageBlocks, DamageUnits, Default);
/// Friends and enemies side by side.
constexpr int EnumFlagRows(Flags) {
    return 2;
}

/// As what a target is hurt.
enum class TakeDamageFlags { None = 0, TakeDamageAsBlock = 1, TakeDamageAsUnit = 2 };
DESCRIBE_ENUM(TakeDamageFlags, None, TakeDamageAsBlock, TakeDamageAsUnit);
constexpr int EnumFlagRows(TakeDamageFlags) {
    return 1;
}

constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

template <class T>
constexpr bool Has(T flags, T flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

constexpr bool ShouldTakeDamage(TakeDamageFlags target, Flags hit, bool areSameTeam) {
    using enum Flags;
    return (Has(target, TakeDamageFlags::TakeDamageAsBlock) &&
            Has(hit, areSameTeam ? DamageFriendlyBlocks : DamageEnemyBlocks)) ||
           (Has(target, TakeDamageFlags::TakeDamageAsUnit) &&
            Has(hit, areSameTeam ? DamageFriendlyUnits : DamageEnemyUnits));
}

constexpr bool IsDPS(Flags flags) {
    return Has(flags, Flags::IsDamagePerSecond);
}

constexpr bool IsNoDeathResidual(Flags flags) {
    return Has(flags, Flags::NoDeathResidual);
}

/// Empty for a type that nothing resists.
std::string_view GetResistStatForType(Type type);
/// The share of a hit, or of a freeze, that gets through.
Fixed64 GetResistMultiplier(Type type, const LevelledCard& card);

inline Fixed64 AdjustDamageAmount(Fixed64 baseDamage, Type type, const LevelledCard& card) {
    return baseDamage * GetResistMultiplier(type, card);
}

} // namespace Stonefray::DamageUtils
