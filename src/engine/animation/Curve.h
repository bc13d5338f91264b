#pragma once

// A value over time, given by keys. Before the first key and after the last it holds their values.

#include "engine/animation/Ease.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Stonefray {

class ContentLoader;
class ContentNode;

/// Between linear keys this uses only the four basic operations in a fixed order, so every device computes the same
/// bits and the simulation may use it. Other eases call the maths library and are for the eye only.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value arrives at this key.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}

    /// 0 without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return m_Keys.empty(); }
    bool IsLinear() const;

    void ReadContent(const ContentNode& node, ContentLoader& loader);

private:
    std::vector<Key> m_Keys;
};

/// A key as content writes it.
struct AuthoredKey {
    float time;
    Ease ease;
    const ContentNode* value;
};

/// Reads `{0: a, 0.3 OutBack: b}`, a list of values spread evenly over `length`, or one value. The time "end" is
/// `length`. Gives the keys in order of time.
std::vector<AuthoredKey> ReadKeys(const ContentNode& node, float length, Ease defaultEase);

/// The value of keys that have a `time`, a `value` and an `ease`. There must be at least one.
template <class Key>
auto EvaluateKeys(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    const float progress = Eased(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * progress;
}

} // namespace Stonefray
