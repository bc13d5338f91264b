#pragma once

// A row of items that is laid out by hand in content, each slot with its picture, its count and its rarity tint.
// Nothing is placed or filled from code: the row shows what its author put there.

#include "engine/core/GameObject.h"

#include <vector>

namespace Stonefray {

class ColourSetter;
class Image;
class Label;

class ItemDisplayPremadeComponent : public Component {
public:
    struct ItemSlot {
        Ref<GameObject> m_Object;
        Ref<Image> m_Icon;
        Ref<Label> m_CountText;
        Ref<ColourSetter> m_RarityColourSetter;
        DESCRIBE_RECORD(ItemSlot, m_Object, m_Icon, m_CountText, m_RarityColourSetter);
    };

    void Start() override;
    /// The slots are authored, so there is nothing to lay out.
    void PopulateUI() {}

    const std::vector<ItemSlot>& ItemSlots() const { return m_ItemSlots; }

private:
    std::vector<ItemSlot> m_ItemSlots;

    DESCRIBE(ItemDisplayPremadeComponent, Component, m_ItemSlots, PopulateUI);
};

} // namespace Stonefray
