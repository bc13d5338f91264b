/*
 * Turns a taunt id into a resource name by its table row, then into the loaded asset.
 */
#include "data/TauntAssetTable.h"

#include "engine/core/Lint.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Stonefray {

void TauntAsset::Validate(Lint& lint) const {
    lint.RequireTerm(*this, TextTerm);
}

std::string TauntAssetTable::GetResourceNameForTaunt(int tauntId) const {
    const auto taunt = std::ranges::find(Taunts, tauntId, &Taunt::TauntId);
    return taunt == Taunts.end() ? "" : "Taunts/" + taunt->ResourceName;
}

TauntAsset* TauntAssetTable::GetTaunt(int tauntId) const {
    const std::string name = GetResourceNameForTaunt(tauntId);
    // An unlisted id ends here, without the error logged below.
    if (name.empty())
        return nullptr;
    auto* taunt = Resources::Find<TauntAsset>(name);
    // TauntId is not among the described fields, so the lookup fills it in.
    if (taunt)
        taunt->TauntId = tauntId;
    else
        Log::Error("Failed to load taunt: {}", tauntId);
    return taunt;
}

} // namespace Stonefray
