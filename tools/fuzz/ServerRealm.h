#pragma once

// A server's realm on a folder of its own, with the shipped bundle, for the targets that play the server's part.

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/Realm.h"

#include <memory>

namespace Stonefray::Fuzz {

struct ServerRealm {
    ServerRealm() : realm(Server::Options{.DataDir = folder.Path() / "data", .DefaultBundle = STONEFRAY_BUNDLE}) {
        realm.OfferBundle();
    }

    ScratchFolder folder;
    Server::Realm realm;
};

} // namespace Stonefray::Fuzz
