#pragma once

#include "server/Realm.h"
#include "server/net/Listener.h"

namespace Stonefray::Server {

/// Remote configuration, downloads, uploads and analytics. Reads the request, on any thread, touching nothing of the
/// realm but its options; what it gives is to be run on the server's own thread.
HttpAnswer ReadHttp(Realm& realm, HttpRequest request);

} // namespace Stonefray::Server
