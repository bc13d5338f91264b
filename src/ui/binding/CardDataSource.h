#pragma once

#include "ui/binding/DataSource.h"

namespace Stonefray {

/// One card at one level. It follows nothing: its owner calls Populate whenever the card or its level changes.
/// An array's element can be this very class.
class CardValues : public IDataSource {
public:
    /// Level 0 is a card that the player does not own. An unknown card is logged and changes nothing.
    void Populate(int cardLevelId, int currentLevel);

    DataValue<int> Id;
    DataValue<std::string> Name;
    /// Its rarity and type, such as "Rare Troop".
    DataValue<std::string> Description;
    DataValue<std::string> FlavourDesc;
    DataValue<int> ManaCost;
    DataValue<int> UpgradeCostGold;
    DataValue<bool> PlayerOwnsCard;
    /// Both count fragments.
    DataValue<int> NumOwned, NumForNextLevel;
    DataValue<float> NextLevelProgress;
    DataValue<std::string> NextLevelProgressText;
    DataValue<int> Level, MaxLevel;
    DataValue<bool> IsMaxLevel;
    /// True at level 0, where no fragment is needed: test PlayerOwnsCard as well.
    DataValue<bool> CanLevelUp;
    DataValue<Ref<Sprite>> TypeBacking, Icon;
    DataValue<int> Rarity;
    DataValue<std::string> RarityText;
    DataValue<Ref<Sprite>> RarityIcon;
    DataValue<Color> RarityPrimaryColour, RaritySecondaryColour;
    DataValue<bool> IsCommon, IsRare, IsExotic, IsLegendary;
    DataValue<bool> IsSpell, IsUnit, IsBrick, IsBuilding;
    DataValue<bool> HasSkins;

    DESCRIBE(CardValues, IDataSource, Id, Name, Description, FlavourDesc, ManaCost, UpgradeCostGold, PlayerOwnsCard,
             NumOwned, NumForNextLevel, NextLevelProgress, NextLevelProgressText, Level, MaxLevel, IsMaxLevel,
             CanLevelUp, TypeBacking, Icon, Rarity, RarityText, RarityIcon, RarityPrimaryColour, RaritySecondaryColour,
             IsCommon, IsRare, IsExotic, IsLegendary, IsSpell, IsUnit, IsBrick, IsBuilding, HasSkins);
};

/// A shared source that shows a card: `struct X : CardDataSource<X> { DESCRIBE(X, CardValues, ...); };`
template <class T>
class CardDataSource : public CardValues {
public:
    static T& Instance() { return Shared<T>(); }
};

} // namespace Stonefray
