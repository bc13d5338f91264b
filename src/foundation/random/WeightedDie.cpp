/*
 * Collects weights and rolls an index by walking through them with one draw below their total.
 */
#include "foundation/random/WeightedDie.h"

#include "engine/core/Random.h"

namespace Stonefray {

void WeightedDie::AddWeight(int weight) {
    m_Weights.push_back(weight);
    m_TotalWeight += weight;
}

int WeightedDie::Roll(const RangeFunction& range) const {
    if (m_Weights.empty())
        return 0;
    int draw = range ? range(0, m_TotalWeight) : Random::Range(0, m_TotalWeight);
    for (int index = 0; index < std::ssize(m_Weights); ++index) {
        // With weights 2, 3 and 5, a draw of 4 passes index 0, leaves 2 and stops at index 1.
        if (draw < m_Weights[index])
            return index;
        draw -= m_Weights[index];
    }
    return 0;
}

} // namespace Stonefray
