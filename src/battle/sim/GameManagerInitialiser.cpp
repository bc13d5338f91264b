#include "battle/sim/GameManagerInitialiser.h"

#include "engine/core/Scenes.h"

namespace Stonefray {

GameManagerInitialiser& GameManagerInitialiser::Create(BattleSetup setup) {
    if (GameManagerInitialiser* earlier = Get())
        earlier->Destroy();
    auto& carrier = *GameObject::Create("GameManagerInitialiser")->AddComponent<GameManagerInitialiser>();
    carrier.Setup = std::move(setup);
    return carrier;
}

GameManagerInitialiser* GameManagerInitialiser::Get() {
    return Scenes::Find<GameManagerInitialiser>();
}

void GameManagerInitialiser::Awake() {
    Scenes::MakePersistent(Owner());
}

} // namespace Stonefray
