#pragma once

// What a bundle holds, as lines of rich text for a bound list: its coins and gems, then each chest with the cards it
// promises at the player's level.

#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

#include <string>
#include <vector>

namespace Stonefray {

struct OfferRow;
class ShopItemBundle;

struct InspectingOfferBundleDataSource : DataSource<InspectingOfferBundleDataSource> {
    struct ArrayEntry : IDataSource {
        DataValue<std::string> value;
        DESCRIBE(ArrayEntry, IDataSource, value);
    };
    using Lines = std::vector<std::string>;

    /// Nothing without an offer.
    void Populate(const OfferRow* offer);

    static void AddContains(Lines& lines);
    static void AddCurrency(Lines& lines, int numCoins, int numDiamonds);
    static void AddChest(Lines& lines, int chestId, int atLevel, int numChests);
    static void AddSpacing(Lines& lines) { lines.emplace_back(); }
    static std::string ColourForChest(int chestId);

    DataArray<ArrayEntry> Strings;

    DESCRIBE(InspectingOfferBundleDataSource, IDataSource, Strings);
};

/// Shows what its bundle entry's offer holds.
class InspectOfferBundle : public Component {
public:
    void InspectBundle();

private:
    Ref<ShopItemBundle> SourceBundle;

    DESCRIBE(InspectOfferBundle, Component, SourceBundle, InspectBundle);
};

} // namespace Stonefray
