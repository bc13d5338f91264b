#pragma once

#include "engine/core/GameObject.h"

namespace Stonefray {

class Label;
class MenuScreen;

/// Says how many coins the player has, and how many it would take.
class NotEnoughCurrencyPopup : public Component {
public:
    void Show(int currentCurrency, int requiredCurrency);

private:
    Ref<Label> m_CurrencyString;
    Ref<MenuScreen> m_Screen;

    DESCRIBE(NotEnoughCurrencyPopup, Component, m_CurrencyString, m_Screen);
};

} // namespace Stonefray
