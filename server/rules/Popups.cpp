#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {

// A popup that the operator has since withdrawn is nothing to trouble the player with.

void Rules::SetPopupShown(Request& request) {
    const std::string id = request.Text("PopupId");
    if (const Json& popup = Attributes(request.realm.store.Settings().popups).Any(id); popup.is_object()) {
        Account::PopupState& state = request.account.popups[id];
        Increase(state.show_count, 1);
        state.next_show_time = request.Now() + popup.value("cooldown_seconds", std::int64_t{0});
    }
}

void Rules::SetPopupDismissed(Request& request) {
    if (const std::string id = request.Text("PopupId"); request.realm.store.Settings().popups.contains(id))
        request.account.popups[id].dismissed = 1;
}

} // namespace Stonefray::Server
