#include "battle/sim/GameManagerInitialiser.h"

#include "engine/core/Scenes.h"

namespace Stonefray {

GameManagerInitialiser& GameManagerInitialiser::Create(std::shared_ptr<MatchInstance> match) {
    if (GameManagerInitialiser* earlier = Get())
        earlier->Destroy();
    auto& carrier = *GameObject::Create("GameManagerInitialiser")->AddComponent<GameManagerInitialiser>();
    carrier.Match = std::move(match);
    return carrier;
}

GameManagerInitialiser* GameManagerInitialiser::Get() {
    return Scenes::Find<GameManagerInitialiser>();
}

void GameManagerInitialiser::Awake() {
    Scenes::MakePersistent(Owner());
}

} // namespace Stonefray
