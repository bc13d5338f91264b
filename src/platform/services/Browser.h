#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// Shows web pages. This one only records them, so that tests open nothing; the game installs SystemBrowser.
class Browser : public OutsideService<Browser> {
public:
    /// Addresses may come from the server, so anything but http and https is refused. Answers whether the address
    /// went to a browser.
    bool Open(const std::string& url);

protected:
    virtual bool Show(const std::string& url) { return true; }
};

class SystemBrowser : public Browser {
    bool Show(const std::string& url) override;
};

} // namespace Stonefray
