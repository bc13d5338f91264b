#pragma once

#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/Component.h"

namespace Stonefray {

class Image;
class Label;

/// One item of a chest's reward: its picture, and how many the chest added.
class ChestRewardIcon : public Component {
public:
    void Populate(const PlayerRewardUpdate::Item& item);

private:
    Ref<Image> RewardIcon;
    Ref<Label> RewardText;

    DESCRIBE(ChestRewardIcon, Component, RewardIcon, RewardText);
};

/// Names the parts of a currency's pill, its amount and its icon, for whatever fills it.
class ChestResourceIcon : public Component {
private:
    Ref<Label> QuantityText;
    Ref<Image> Icon;

    DESCRIBE(ChestResourceIcon, Component, QuantityText, Icon);
};

} // namespace Stonefray
