#pragma once

#include "battle/units/UnitBehaviour.h"

namespace Stonefray {

class CardSkinAsset;

/// Gives a unit the model of the skin that its owner chose for the card.
class UnitSkinner : public SimBehaviour {
public:
    void SimAwake() override;
    void SetSkin(int cardId, int skinId);
    /// None keeps the model that it has.
    void SetSkin(const CardSkinAsset* skin);
    int GetSkinId() const;

private:
    Ref<UnitBehaviour> Behaviour;
    Ref<TeamComponent> Team;
    Ref<CardDetailsComponent> CardDetails;

    DESCRIBE(UnitSkinner, SimBehaviour);
};

} // namespace Stonefray
