#pragma once

namespace Stonefray {

class Camera;
class DrawList;

/// Turns the canvases into triangles.
namespace CanvasPainter {

void DrawOverlay(DrawList& list);
void DrawWorld(const Camera& camera, DrawList& list);

} // namespace CanvasPainter

} // namespace Stonefray
