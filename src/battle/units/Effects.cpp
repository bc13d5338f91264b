/*
 * Shows passing effects on this device and does small sums for the look of models. Callers must
 * cope with Show returning null, which is normal while the simulation catches up, and must let
 * nothing in the simulation depend on it.
 */
#include "battle/units/Effects.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/look/Look.h"
#include "engine/core/Lint.h"

#include <numbers>

namespace Stonefray::Effects {

GameObject* Show(const GameObject* effect, Vector3 position) {
    const GameManager& game = *GameManager::Instance();
    if (!effect || game.IsSimulationCatchingUp())
        return nullptr;
    GameObject* copy = Instantiate(effect, position, effect->LocalRotation(), game.m_DynamicObjectsRoot);
    Destroy(copy, Seconds);
    return copy;
}

void ShowDamageArea(Vector3 centre, int width, int depth) {
    // The template knows no size, so the clone is told the area in cells; without a clone there is
    // nobody to tell.
    if (const GameObject* marker = Show(GameManager::Instance()->m_AoEDamageIndicatorTemplate, centre))
        TellLooks(*marker, {.kind = LookEvent::Kind::Area, .grid = {width, depth}});
}

// The angle is the distance over the radius, in degrees: at radius 0.5, a distance of 1.57 gives
// half a turn. The radius must not be 0.
void Roll(GameObject* model, float radius, float distance) {
    if (model)
        model->SetRotation(FromEuler({distance * 180 / (radius * std::numbers::pi_v<float>), 0, 0}) *
                           model->Rotation());
}

Quaternion FacingOf(int playerIndex) {
    return FromEuler({0, playerIndex == 0 ? 0 : 180, 0});
}

void RequireLookOnly(Lint& lint, const Object& user, const GameObject* effect) {
    // Inactive children count too, since a clone would carry them along.
    if (effect && effect->GetComponentInChildren<ISimulatedObject>(Search::IncludeInactive))
        lint.Error(user, "'" + effect->Name() + "' is only for show, and must not carry a simulated component");
}

} // namespace Stonefray::Effects
