#pragma once

#include "platform/services/OutsideService.h"

#include <string>

namespace Stonefray {

/// Hands a text to the player's other apps, through the system's chooser. A desktop has no such chooser: this one
/// only records what would have been shared, so that tests send nothing; the game installs ClipboardShareSheet.
class ShareSheet : public OutsideService<ShareSheet> {
public:
    struct Share {
        std::string Text;
        std::string Subject;
        std::string MimeType = "text/plain";
        /// The chooser's heading.
        std::string ChooserTitle;
    };

    /// Whether the text now waits on the clipboard, for the player to paste where they like.
    bool Open(const Share& share);
    /// The text of the last share, or nothing.
    const std::string& LastShared() const { return m_LastShared; }

protected:
    /// Whether the text reached the clipboard; a test takes the record for it.
    virtual bool Show(const Share& share) { return true; }

private:
    std::string m_LastShared;
};

/// The desktop's stand-in for a chooser: the text goes on the clipboard.
class ClipboardShareSheet : public ShareSheet {
    bool Show(const Share& share) override;
};

} // namespace Stonefray
