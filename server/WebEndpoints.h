#pragma once

#include "server/Realm.h"
#include "server/net/Listener.h"

namespace Stonefray::Server {

/// Remote configuration, downloads, uploads and analytics.
HttpResponse AnswerHttp(Realm& realm, const HttpRequest& request);

} // namespace Stonefray::Server
