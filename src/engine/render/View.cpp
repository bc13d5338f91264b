/*
 * Turns a camera's place, axes and projection into the matrix and pixel scale that its point and
 * ray conversions share, so position, axes and pixels must be set before Project runs.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Stonefray {

void View::Project(const Matrix4& projection) {
    worldToClip = projection * glm::translate(Matrix4(glm::transpose(glm::mat3(right, up, forward))), -position);
    // An orthographic matrix holds 1 here, a perspective one 0.
    perspective = projection[3][3] == 0;
    pixelSize = 2 / (projection[1][1] * pixels.y);
}

Vector3 View::ToScreen(Vector3 world) const {
    const Vector4 clip = worldToClip * Vector4(world, 1);
    const Vector2 onScreen = clip.w == 0 ? Vector2() : Vector2(clip) / clip.w;
    return {(onScreen + 1.0f) / 2.0f * pixels, DepthOf(world)};
}

Ray View::RayThrough(Vector2 pixel) const {
    const Vector4 point = glm::inverse(worldToClip) * Vector4(pixel / pixels * 2.0f - 1.0f, -1, 1);
    const Vector3 origin = Vector3(point) / point.w;
    return {origin, -TowardsEye(origin)};
}

} // namespace Stonefray
