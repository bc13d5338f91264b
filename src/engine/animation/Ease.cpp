#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Stonefray {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

float Bounce(float t) {
    struct Arc {
        float end, centre, depth;
    };
    constexpr std::array<Arc, 4> Arcs{{{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {3, 2.625f, 0.015625f}}};
    const float x = (1 - t) * 2.75f;
    const Arc& arc = *std::ranges::find_if(Arcs, [x](const Arc& candidate) { return x < candidate.end; });
    return arc.depth - (x - arc.centre) * (x - arc.centre);
}

/// Each family gives three eases, in the order of the enumeration; the other two are mirrored from its "In".
constexpr std::array<float (*)(float), 7> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    Back,
    Elastic,
    Bounce,
};
constexpr auto FirstOfFamilies = static_cast<std::size_t>(Ease::InSine);

} // namespace

float Eased(Ease ease, float time) {
    if (time >= 1)
        return 1;
    if (!(time > 0) || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return time;

    const std::size_t index = static_cast<std::size_t>(ease) - FirstOfFamilies;
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

float PunchSwing(float time, int swings, float elasticity) {
    // The last leg returns to rest, so there is one turning point fewer than there are legs.
    const int legs = std::max(swings, 2);
    const auto turningPoint = [&](int leg) {
        if (leg <= 0 || leg >= legs)
            return 0.0f;
        const float strength = 1 - static_cast<float>(leg - 1) / static_cast<float>(legs);
        return leg % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    // Later legs take longer, so that the blow is sharp and the settling soft.
    const float progress = std::pow(Clamp01(time), 0.7f) * static_cast<float>(legs);
    const int leg = FloorToInt(progress);
    return LerpUnclamped(turningPoint(leg), turningPoint(leg + 1),
                         Eased(Ease::OutQuad, progress - static_cast<float>(leg)));
}

} // namespace Stonefray
