/*
 * Makes, finds and empties the one carrier that brings a battle's setup through a scene change.
 */
#include "battle/sim/GameManagerInitialiser.h"

#include "engine/core/Scenes.h"

namespace Stonefray {

GameManagerInitialiser& GameManagerInitialiser::Create(BattleSetup setup) {
    // The earlier one goes first, or Get() could find it and Take() would hand over the wrong
    // setup.
    if (GameManagerInitialiser* earlier = Get())
        earlier->Destroy();
    auto& carrier = *GameObject::Create("GameManagerInitialiser")->AddComponent<GameManagerInitialiser>();
    carrier.Setup = std::move(setup);
    return carrier;
}

GameManagerInitialiser* GameManagerInitialiser::Get() {
    return Scenes::Find<GameManagerInitialiser>();
}

BattleSetup GameManagerInitialiser::Take() {
    if (GameManagerInitialiser* carrier = Get()) {
        // Moved out first, since Setup dies with its carrier.
        BattleSetup setup = std::move(carrier->Setup);
        carrier->Destroy();
        return setup;
    }
    return s_SetupWhenAlone ? s_SetupWhenAlone() : BattleSetup{};
}

void GameManagerInitialiser::Awake() {
    Scenes::MakePersistent(Owner());
}

} // namespace Stonefray
