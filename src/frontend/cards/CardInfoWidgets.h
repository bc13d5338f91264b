/*
 * Declares a family of small components behind one interface: whoever holds a card calls Setup on
 * each widget, and the widget does the rest. Most of them derive from DeprecatedCardInfo, which
 * flags them when they wake, while CardInfoLevel derives from the interface directly. The
 * references, terms and options named in a DESCRIBE list are the widget's configuration, and Setup
 * reads them without changing them.
 */
#pragma once

// Widgets that each fill in one attribute of a card, in their own targets or in the first label or image beneath them.
// New content binds to a card's data source instead.

#include "data/cards/Deck.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Label;
class ProgressBarFill;

// The common type through which a caller can set up a widget without knowing which attribute it
// shows.
class ICardInfoComponent : public Component {
public:
    // May be called again with another card, so an implementation should overwrite or switch back
    // whatever the last call set.
    virtual void Setup(const Deck::Card& card) = 0;

    DESCRIBE(ICardInfoComponent, Component);
};

// Adds the deprecation mark and nothing else. It has no DESCRIBE of its own, which is why the
// widgets below name ICardInfoComponent as their described base although they derive from this
// class.
class DeprecatedCardInfo : public ICardInfoComponent {
public:
    // A widget that overrides Awake must call this one to keep the mark.
    void Awake() override;
};

// Acts on the Graphic of its own object and does nothing if there is none.
class CardInfoDesaturateIfUnowned : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoDesaturateIfUnowned, ICardInfoComponent);
};

class CardInfoDescription : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoDescription, ICardInfoComponent);
};

// Shows its targets when the player has enough fragments for the next level and the card is below
// its maximum.
class CardInfoEnableIfCanUpgrade : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    std::vector<Ref<GameObject>> Targets;

    DESCRIBE(CardInfoEnableIfCanUpgrade, ICardInfoComponent, Targets);
};

// Switches two opposite groups, so an object should be in just one of them: the second group is
// applied last and would win.
class CardInfoEnableIfOwned : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    std::vector<Ref<GameObject>> OwnedTargets, NotOwnedTargets;

    DESCRIBE(CardInfoEnableIfOwned, ICardInfoComponent, OwnedTargets, NotOwnedTargets);
};

class CardInfoIcon : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoIcon, ICardInfoComponent);
};

// Not marked as deprecated, unlike the other widgets here.
class CardInfoLevel : public ICardInfoComponent {
public:
    void Setup(const Deck::Card& card) override;

private:
    Ref<Label> CurrentLevelText, MaxLevelText;
    // Translation terms that each take a level as their argument.
    std::string CurrentLevelTerm, MaxLevelTerm;

    DESCRIBE(CardInfoLevel, ICardInfoComponent, CurrentLevelText, MaxLevelText, CurrentLevelTerm, MaxLevelTerm);
};

class CardInfoManaBar : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    // The object that is hidden for block cards; the bar and the text should lie beneath it to
    // disappear with it.
    Ref<GameObject> Root;
    Ref<ProgressBarFill> ProgressBar;
    Ref<Label> ManaText;
    // The mana cost at which the bar counts as full.
    int ProgressBarMax = 10;

    DESCRIBE(CardInfoManaBar, ICardInfoComponent, Root, ProgressBar, ManaText, ProgressBarMax);
};

class CardInfoManaCostText : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoManaCostText, ICardInfoComponent);
};

class CardInfoName : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoName, ICardInfoComponent);
};

class CardInfoRarityIcon : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoRarityIcon, ICardInfoComponent);
};

class CardInfoRarityText : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

    DESCRIBE(CardInfoRarityText, ICardInfoComponent);
};

// Shows its target for costs above 0, so a free card hides it.
class CardInfoShowManaCost : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    Ref<GameObject> Target;

    DESCRIBE(CardInfoShowManaCost, ICardInfoComponent, Target);
};

// As with the owned targets, the two groups are opposites and the second is applied last.
class CardInfoShowMaxLevel : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    std::vector<Ref<GameObject>> AtMaxLevelTargets, NotAtMaxLevelTargets;

    DESCRIBE(CardInfoShowMaxLevel, ICardInfoComponent, AtMaxLevelTargets, NotAtMaxLevelTargets);
};

class CardInfoUpgradeCost : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card&) override {}

private:
    bool DisableIfNoCost = false;
    Ref<GameObject> Display;

    DESCRIBE(CardInfoUpgradeCost, ICardInfoComponent, DisableIfNoCost, Display);
};

// Shows the fragments held as a share of those needed for the next level; without a bar it does
// nothing.
class CardInfoUpgradeCostCardsBar : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    Ref<ProgressBarFill> Bar;

    DESCRIBE(CardInfoUpgradeCostCardsBar, ICardInfoComponent, Bar);
};

class CardInfoUpgradeCostCardsText : public DeprecatedCardInfo {
public:
    // Chooses between the fragments held, the fragments needed, or the two together.
    enum class Counts { Balance, Required, Both };
    DESCRIBE_NESTED_ENUM(Counts, Balance, Required, Both);

    void Setup(const Deck::Card& card) override;

private:
    Counts Show = Counts::Both;

    DESCRIBE(CardInfoUpgradeCostCardsText, ICardInfoComponent, Show);
};

// Shows the coin part of the upgrade cost; the two widgets above cover the fragments.
class CardInfoUpgradeCostCurrencyText : public DeprecatedCardInfo {
public:
    void Setup(const Deck::Card& card) override;

private:
    // Translation term that takes the coin cost as its argument.
    std::string CurrencyTextTerm;

    DESCRIBE(CardInfoUpgradeCostCurrencyText, ICardInfoComponent, CurrencyTextTerm);
};

} // namespace Stonefray
