#include "battle/units/UnitCardLint.h"

#include "battle/units/Effects.h"
#include "battle/units/attacks/IUnitAttackMethod.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardSkins.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lint.h"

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
    if (!unit || !unit->GetComponent<UnitBehaviour>() || !skin)
        return lint.Error(
            fmt::format("Cards/{}: a unit needs a Prefab that inherits Battle/Unit, and Skins/default", card.Id()));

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
    for (const auto& [id, row] : config.CardTable.Cards())
        if (row.card_type == CardDetails::CardTypeUnit)
            LintUnitCard(lint, config, *config.GetAnyCardDetails(id));
}

} // namespace Stonefray
