#pragma once

// Effects that are only seen. One device may show them and the other not, so they must carry no simulated component.

#include "engine/core/GameObject.h"

namespace Stonefray::Effects {

/// Long enough for any burst to have faded.
constexpr float Seconds = 3;
/// Lifts what would otherwise lie in the ground.
constexpr Vector3 AboveGround{0, 0.1f, 0};

/// Clones a template into the battle and destroys it later. None without a template, and while catching up.
GameObject* Show(const GameObject* effect, Vector3 position);
/// Marks the cells that an area attack covers.
void ShowDamageArea(Vector3 centre, int width, int depth);
/// Turns a round model as if it had rolled this far along z. None is ignored.
void Roll(GameObject* model, float radius, float distance);
/// No turn for player 0, half a turn for player 1.
Quaternion FacingOf(int playerIndex);

/// Reports a template that `user` shows on one device only, if it carries a simulated component.
void RequireLookOnly(Lint& lint, const Object& user, const GameObject* effect);

} // namespace Stonefray::Effects
