#pragma once

#include <functional>
#include <vector>

namespace Stonefray {

/// Picks an index with a chance in proportion to its weight.
class WeightedDie {
public:
    /// Draws from min up to but not including max.
    using RangeFunction = std::function<int(int min, int max)>;

    void Clear() { *this = {}; }
    void AddWeight(int weight);
    /// Without a function this draws from the engine's generator. A die without weights gives 0 and draws nothing.
    int Roll(const RangeFunction& range = {}) const;
    int TotalWeight() const { return m_TotalWeight; }

private:
    int m_TotalWeight = 0;
    std::vector<int> m_Weights;
};

} // namespace Stonefray
