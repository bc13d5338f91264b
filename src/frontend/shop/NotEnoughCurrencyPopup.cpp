/*
 * Writes the balance against the price with grouped digits, so 250 and 1200 give "250/1,200", then
 * opens the screen.
 */
#include "frontend/shop/NotEnoughCurrencyPopup.h"

#include "engine/ui/Label.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void NotEnoughCurrencyPopup::Show(int currentCurrency, int requiredCurrency) {
    SetRawText(m_CurrencyString, Format("{0:N0}/{1:N0}", currentCurrency, requiredCurrency));
    m_Screen->UI_Show();
}

} // namespace Stonefray
