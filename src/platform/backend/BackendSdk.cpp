/*
 * Ties the connection to a component's life: enabling starts it, each update drives it and
 * disabling stops it.
 */
#include "platform/backend/BackendSdk.h"

#include "platform/backend/BackendConnection.h"

namespace Stonefray {

void BackendSdk::OnEnable() {
    BackendConnection::Instance().Start();
}

void BackendSdk::Update() {
    BackendConnection::Instance().Update();
}

void BackendSdk::OnDisable() {
    BackendConnection::Instance().Stop();
}

} // namespace Stonefray
