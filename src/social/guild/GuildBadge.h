#pragma once

// A guild's badge is three layers: a backing shape in one colour, a background picture in a second and an emblem in a
// third. A badge names them by index into the badge configuration, so a badge from a newer configuration degrades to
// white and empty layers instead of failing.

#include "data/guild/GuildData.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "ui/binding/TypeDataComponent.h"

namespace Stonefray {

class Image;
class Label;
class Sprite;

/// The pictures and colours that badges choose from. Guilds store indexes into these lists: only ever append.
class GuildBadgeConfig : public Asset {
public:
    std::vector<Ref<Sprite>> BackgroundImages, EmblemImages;
    std::vector<Color> Colours;

    /// The one loaded from the resource of that name; none when the content lacks it.
    static GuildBadgeConfig* Instance();

    /// White for an index outside the list.
    Color GetColour(int index) const;
    /// None for an index outside the list.
    Sprite* GetBackground(int index) const;
    Sprite* GetEmblem(int index) const;

    /// A badge of random choices, drawn from what this configuration offers.
    void Randomise(GuildData::Metadata::Badge& badge) const;

    DESCRIBE(GuildBadgeConfig, Asset, BackgroundImages, EmblemImages, Colours);
};

/// Holds the badge that the badge views beneath it draw.
class GuildBadgeDataComponent : public TypeDataComponent<GuildData::Metadata::Badge> {
    DESCRIBE(GuildBadgeDataComponent, TypeDataComponent);
};

/// Draws the badge of the nearest holder, now and whenever it changes.
class GuildBadgeComponent : public TypeDataConsumerComponent<GuildData::Metadata::Badge> {
public:
    /// Draws a badge without a holder.
    void Init(const GuildData::Metadata::Badge& badge) { OnDataChanged(badge); }

protected:
    void OnDataChanged(const GuildData::Metadata::Badge& badge) override;

private:
    Ref<Image> Backing, Background, Emblem;

    DESCRIBE(GuildBadgeComponent, Component, Backing, Background, Emblem);
};

/// Shows the name of the local player's guild whenever it comes into view.
class GuildNameComponent : public Component {
public:
    void OnEnable() override;

private:
    Ref<Label> Text;

    DESCRIBE(GuildNameComponent, Component, Text);
};

/// Kept for older layouts of the player's own badge, which now bind a GuildBadgeComponent; it only reports itself.
class LocalUserGuildBadge : public Component {
public:
    void Awake() override;

private:
    DESCRIBE(LocalUserGuildBadge, Component);
};

} // namespace Stonefray
