#pragma once

// The small views and controls of what a player wears.

#include "data/profile/PublicUserProfileEquips.h"
#include "engine/core/Asset.h"
#include "engine/ui/Pointer.h"
#include "ui/binding/TypeDataComponent.h"

namespace Stonefray {

class Graphic;
class Sprite;

/// Writes a title's name into the label beneath it.
class TitleComponent : public Component {
public:
    void SetTitleId(int itemId);

    DESCRIBE(TitleComponent, Component, SetTitleId);
};

class BannerDataComponent : public TypeDataComponent<PublicUserProfileEquips::BannerDetails> {
    DESCRIBE(BannerDataComponent, TypeDataComponent);
};

/// Paints a banner in the colours that its holder has.
class BannerComponent : public TypeDataConsumerComponent<PublicUserProfileEquips::BannerDetails> {
    void OnDataChanged(const PublicUserProfileEquips::BannerDetails& data) override;

    Ref<Graphic> Background, Foreground1, Foreground2;

    DESCRIBE(BannerComponent, Component, Background, Foreground1, Foreground2);
};

class ArenaDecalDataComponent : public TypeDataComponent<PublicUserProfileEquips::ArenaDecalDetails> {
    DESCRIBE(ArenaDecalDataComponent, TypeDataComponent);
};

class ArenaDecalComponent : public TypeDataConsumerComponent<PublicUserProfileEquips::ArenaDecalDetails> {
    void OnDataChanged(const PublicUserProfileEquips::ArenaDecalDetails& data) override;

    Ref<Graphic> Foreground1, Foreground2;

    DESCRIBE(ArenaDecalComponent, Component, Foreground1, Foreground2);
};

class ItemColourPickerButtonGroup : public Component {
public:
    /// An index into the ItemColourTable.
    Event<int> OnPickColour;

    void PickColour(int colourIndex) { OnPickColour(colourIndex); }

    DESCRIBE(ItemColourPickerButtonGroup, Component);
};

class ItemColourPickerButton : public Component {
public:
    int ColourIndex = 0;

    void SelectColour();

    DESCRIBE(ItemColourPickerButton, Component, ColourIndex, SelectColour);
};

/// For buttons: equips an item, provided that the player owns it.
class EquipCosmeticItem : public Component {
public:
    /// In decimal.
    std::string ItemId;

    /// Wears the item if the player owns it, and otherwise says how to earn it.
    void EquipItem();
    void ToggleEquipItem();

    /// How a player who lacks the item may earn it: the tier of the season's track that brings it, if one does.
    static std::string HowToEarn(int itemId);

private:
    std::optional<int> OwnedItem() const;

    DESCRIBE(EquipCosmeticItem, Component, ItemId, EquipItem, ToggleEquipItem);
};

class AvatarModelController : public Component {
public:
    /// Plays the model's state of that name.
    void Interact();

    DESCRIBE(AvatarModelController, Component, Interact);
};

/// A drag turns a model, a release flings it, and a tap pokes it.
class AvatarTurntableInput : public Component,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
public:
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { m_rotationVelocity = 0; }
    void OnDrag(const PointerEvent& event) override { Turn(-event.delta.x * RotationSpeedScale); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Turn(float degrees);

    Ref<GameObject> Target;
    Ref<AvatarModelController> ModelController;
    /// Degrees for each pixel dragged.
    float RotationSpeedScale = 0.5f;
    float MaxRotationSpeed = 720;
    float Friction = 3;

    float m_rotationVelocity = 0;

    DESCRIBE(AvatarTurntableInput, Component, Target, ModelController, RotationSpeedScale, MaxRotationSpeed, Friction);
};

/// The designers' list of avatar pictures. The game itself goes by the item table.
class AvatarAssetLinks : public Asset {
public:
    struct Avatar {
        int m_Id = 0;
        Ref<Sprite> m_Image, m_smallImage;
        DESCRIBE_RECORD(Avatar, m_Id, m_Image, m_smallImage);
    };

    std::vector<Avatar> m_Avatars;

    DESCRIBE(AvatarAssetLinks, Asset, m_Avatars);
};

} // namespace Stonefray
