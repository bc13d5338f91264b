/*
 * Drives a card's popup over a scripted backend to check that an upgrade request goes out when the
 * coins suffice and not before.
 */
#include "data/profile/StonefrayUser.h"
#include "frontend/cards/CardInfoPopup.h"
#include "support/ScriptedBackend.h"

namespace Stonefray {
namespace {

class CardUpgradeTest : public ScriptedBackendTest {};

TEST_F(CardUpgradeTest, TooFewCoinsSendNothingAndEnoughSendOneRequest) {
    // The card and its fragments are both in place, so coins are all that is lacking at first.
    User().OnUserInventoryDelta({{1001, 1}, {5001, 14}});
    User().OnUserBankUpdated({{"coins", 0}});
    auto& popup = *Spawn("MenuScreen:\nCardInfoPopup:").GetComponent<CardInfoPopup>();
    popup.Show(1001, 1, true, false);
    popup.UI_UpgradeCard();
    EXPECT_TRUE(sent.empty());

    User().OnUserBankUpdated({{"coins", 100}});
    popup.UI_UpgradeCard();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.Body()["eventKey"], "UpgradeCard");
    EXPECT_EQ(sent[0].request.Body()["CardId"], 1001);
}

} // namespace
} // namespace Stonefray
