#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Stonefray {
class GameObject;
}

/// What a player would see on the screen.
namespace Stonefray::Sight {

/// Whether an object has the path's last name, and its other names among its ancestors, in order.
bool IsNamed(const GameObject& object, std::string_view path);

/// The middle of a target, in screen pixels: a visible text, a visible object or a point (see docs/journeys.md).
/// With `pressable`, only if a press there would reach it.
std::optional<Vector2> Locate(const std::string& target, bool isText, bool pressable);
/// The same for a control of the screen that a press would reach, passing over objects of the world.
std::optional<Vector2> LocateControl(const std::string& target, bool isText);
/// The first active object that a target names, whether or not it can be seen; none for a point or a cell.
GameObject* Find(const std::string& target, bool isText);

std::vector<std::string> VisibleTexts();

} // namespace Stonefray::Sight
