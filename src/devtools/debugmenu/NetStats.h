#pragma once

// A column of fourteen rows over a match, for developers: the backend's status, the lock-step simulation's frame,
// clock and turns, and the relay's traffic, loss and reconnects. Off until the switch "Net Stats" turns it on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <span>
#include <string>
#include <vector>

namespace Stonefray {

class Label;

/// Shows its overlay exactly while the switch is on.
class ShowNetStats : public Component {
public:
    void Update() override;

private:
    Ref<GameObject> NetStats;

    DESCRIBE(ShowNetStats, Component, NetStats);
};

class NetworkDebugWindow : public Component {
public:
    static constexpr size_t RowCount = 14;

    /// "[3,4]", "[]".
    static std::string FormatArray(std::span<const int> numbers);
    /// Whole numbers with thousands separators: "12,345".
    static std::string N0(long long value);
    /// Two decimals with thousands separators: "1,234.50".
    static std::string N2(double value);
    /// Packets sent but not acknowledged, as a fraction from 0 to 1; 0 before the first acknowledgement.
    static double Loss(int packetsOut, int packetsAcknowledged);

    void Awake() override;
    void Update() override;

private:
    void SetRow(size_t row, std::string text);

    std::vector<Ref<Label>> m_TextRow;

    DESCRIBE(NetworkDebugWindow, Component, m_TextRow);
};

} // namespace Stonefray
