#include "battle/units/UnitCardLint.h"

#include "battle/units/Effects.h"
#include "battle/units/attacks/IUnitAttackMethod.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardSkins.h"
#include "data/tables/CardTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"
#include "engine/core/Resources.h"

namespace Stonefray {
namespace {

void LintSkin(Lint& lint, const CardSkinAsset& skin) {
    Effects::RequireLookOnly(lint, skin, skin.GameTemplate);
    const auto* animator = skin.GameTemplate ? skin.GameTemplate->GetComponentInChildren<Animator>() : nullptr;
    // All of them, since any unit may be another's disguise.
    for (const std::string_view trigger : {"Idle", "Run", "Attack", "Jump", "LayEgg", "Death"})
        if (!animator || !animator->HasParameter(trigger))
            lint.Error(skin, fmt::format("a unit's model needs an animator with the trigger {}", trigger));
}

void LintUnitCard(Lint& lint, const GlobalConfig& config, const CardDetails& card) {
    const GameObject* unit = config.CardSceneObject(card.Id());
    const CardSkinAsset* skin = CardSkinAsset::LoadCardSkin(card.Id(), 0);
    // Named by the file that is missing, since there is no line to point at.
    // The table's lint names a missing prefab.
    if (unit && !unit->GetComponent<UnitBehaviour>())
        lint.Error(*unit, "a unit's prefab must inherit Battle/Unit");
    if (!skin)
        lint.Error(fmt::format("resources/Cards/{0}/Skins/default.yaml: a unit's card needs this look, of type "
                               "CardSkinAsset with GameTemplate: res:Art/Cards/{0}",
                               card.Id()));
    // Without one the game shows the prefab itself under the finger, which the check below would blame on the prefab.
    const bool hasPreview = Resources::Find<GameObject>(fmt::format("Cards/{}/Preview", card.Id())) != nullptr;
    if (!hasPreview)
        lint.Error(fmt::format("resources/Cards/{}/Preview.yaml: a unit's card needs this look-only ghost, inheriting "
                               "Battle/UnitPreview",
                               card.Id()));
    if (!unit || !unit->GetComponent<UnitBehaviour>() || !skin || !hasPreview)
        return;

    LintSkin(lint, *skin);
    Effects::RequireLookOnly(lint, *unit->GetComponent<UnitBehaviour>(), config.CardPreviewTemplate(card.Id()));
    for (const IUnitAttackMethod* method : unit->GetComponents<IUnitAttackMethod>())
        for (const std::string_view stat : method->RequiredStats())
            if (!card.HasStat(stat))
                lint.Error(*method, fmt::format("card {} has no stat '{}'", card.Id(), stat));
}

} // namespace

void LintUnitCards(Lint& lint) {
    GlobalConfig& config = GlobalConfig::WithShippedTables();
    for (const auto& [id, row] : config.CardTable().Cards())
        if (row.card_type == CardDetails::CardTypeUnit)
            LintUnitCard(lint, config, *config.GetAnyCardDetails(id));
}

} // namespace Stonefray
