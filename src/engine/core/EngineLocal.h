#pragma once

#include <memory>

namespace Stonefray {

namespace Detail {
void AtEngineShutdown(void (*release)());
/// Newest first.
void ReleaseEngineLocals();
} // namespace Detail

/// The one T of the process, made on first use. It ends when the engine does, so that the next engine (the next
/// test) starts afresh. Use it for plain singletons and in place of mutable statics.
template <class T>
T& EngineLocal() {
    static T* instance = nullptr;
    if (!instance) {
        instance = std::make_unique<T>().release();
        Detail::AtEngineShutdown([] {
            std::default_delete<T>()(instance);
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace Stonefray
