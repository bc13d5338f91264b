#pragma once

#include "data/profile/PublicUserProfileEquips.h"
#include "ui/binding/TypeDataComponent.h"

namespace Stonefray {

class SpriteRenderer;

/// Paints a player's emblem on the ground in the colours that they chose.
class InGameArenaDecalComponent : public TypeDataConsumerComponent<PublicUserProfileEquips::ArenaDecalDetails> {
    void OnDataChanged(const PublicUserProfileEquips::ArenaDecalDetails& data) override;

    float Alpha = 0.45f;
    Ref<SpriteRenderer> Foreground1, Foreground2;

    DESCRIBE(InGameArenaDecalComponent, Component, Alpha, Foreground1, Foreground2);
};

} // namespace Stonefray
