/*
 * Notes a share in the log and the call record, then lets Show deliver it; the clipboard version
 * copies only the text.
 */
#include "platform/services/ShareSheet.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/Window.h"

namespace Stonefray {

bool ShareSheet::Open(const Share& share) {
    // Kept before Show runs, so LastShared has the text even if delivery fails.
    m_LastShared = share.Text;
    Log::Info("Shared: {}", share.Text);
    CallLog::Record("share_sheet", "share",
                    {{"subject", share.Subject}, {"type", share.MimeType}, {"text", share.Text}});
    return Show(share);
}

bool ClipboardShareSheet::Show(const Share& share) {
    if (CopyToClipboard(share.Text))
        return true;
    Log::Warning("The clipboard did not take the shared text: {}", ClipboardError());
    return false;
}

} // namespace Stonefray
