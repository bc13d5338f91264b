#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Stonefray {

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction{0, 0, 1};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    /// Of length 1.
    Vector3 normal{0, 1, 0};
    float distance = 0;

    /// Where the ray meets it, as a distance along the ray; none if the ray runs beside it or away from it.
    std::optional<float> Raycast(const Ray& ray) const {
        const float towards = glm::dot(normal, ray.direction);
        if (towards == 0)
            return std::nullopt;
        const float along = -(glm::dot(normal, ray.origin) + distance) / towards;
        return along < 0 ? std::nullopt : std::optional(along);
    }
};

/// How a camera sees the world at one moment.
struct View {
    /// Replaces the projection. Clip depth runs from -1 to 1, and view space looks along +z.
    void Project(const Matrix4& projection);

    /// Pixels with y up, and in z the distance in front of the camera.
    Vector3 ToScreen(Vector3 world) const;
    /// Starts on the near plane.
    Ray RayThrough(Vector2 pixel) const;

    float DepthOf(Vector3 world) const { return glm::dot(world - position, forward); }
    /// How much of the world one pixel covers at a point.
    float PixelSizeAt(Vector3 world) const { return perspective ? pixelSize * DepthOf(world) : pixelSize; }
    Vector3 TowardsEye(Vector3 world) const { return perspective ? Normalised(position - world) : -forward; }

    bool operator==(const View&) const = default;

    Vector3 position;
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Vector2 pixels{1};
    /// The width of models' outlines, in world units.
    float lineWidth = 0;

    Matrix4 worldToClip{1};
    bool perspective = false;
    /// With perspective, at a distance of 1.
    float pixelSize = 1;
};

} // namespace Stonefray
