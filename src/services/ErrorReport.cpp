/*
 * Shows a native popup whose "Send Report" button opens a support conversation and then puts the
 * same popup up again behind it.
 */
#include "services/ErrorReport.h"

#include "engine/core/Engine.h"
#include "platform/NativePopup.h"
#include "services/HelpshiftManager.h"

namespace Stonefray {
namespace {

void SendReport() {
    HelpshiftManager::Instance().ShowConversation("Hey Quillmark, I encountered an error...");
    OfferErrorReport();
}

} // namespace

void OfferErrorReport() {
    // Shared by the button and the dismissal, so closing the popup quits too.
    const auto quit = Callback<>::Unowned(Engine::Quit);
    NativePopup{.title = "Something went wrong!",
                .message = "An error occured. Please help us fix this issue by sending a report.",
                .buttons = {{"Quit", quit}, {"Send Report", Callback<>::Unowned(SendReport)}},
                .onDismissed = quit}
        .Show();
}

} // namespace Stonefray
