#pragma once

/// Sends a device to another backend than the one that the game ships with: by a developer's file, or because remote
/// configuration names this build for staging.
namespace Stonefray::ForcedEnvironment {

enum class Env { NotForced, Development, Staging, Production, Local1, Local2, Local3 };

Env GetForcedEnvironment();
/// Takes effect at the next login.
void SetForcedEnvironment(Env environment);

} // namespace Stonefray::ForcedEnvironment
