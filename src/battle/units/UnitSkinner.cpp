/*
 * Swaps a unit's model for the one its card skin names, first on waking and again whenever SetSkin
 * is called. Waking must find the components first, because the skin lookup needs the card and
 * team, and the swap needs the behaviour.
 */
#include "battle/units/UnitSkinner.h"

#include "battle/sim/Player.h"
#include "data/cards/CardSkins.h"

namespace Stonefray {

void UnitSkinner::SimAwake() {
    Behaviour = GetComponentInChildren<UnitBehaviour>();
    Team = GetComponentInChildren<TeamComponent>();
    CardDetails = GetComponentInChildren<CardDetailsComponent>();
    SetSkin(CardDetails->Id(), GetSkinId());
}

void UnitSkinner::SetSkin(int cardId, int skinId) {
    SetSkin(CardSkinAsset::LoadCardSkin(cardId, skinId));
}

void UnitSkinner::SetSkin(const CardSkinAsset* skin) {
    if (!skin || !skin->GameTemplate)
        return;
    // A unit that has scored stays hidden, whatever it changes into.
    GameObject* previous = Behaviour->ModelSceneObject();
    // Read before the old model is destroyed, and applied to the new one last.
    const bool isShown = !previous || previous->ActiveSelf();
    DestroyImmediate(previous);
    GameObject& model = *Instantiate(skin->GameTemplate, &Owner());
    model.SetLocalPosition({});
    Behaviour->SetModelSceneObject(&model);
    model.SetActive(isShown);
}

int UnitSkinner::GetSkinId() const {
    return Player::GetPlayerForPlayerIndex(Team->OwnerPlayerIndex())->GetCardSkin(CardDetails->Id());
}

} // namespace Stonefray
