#pragma once

#include <memory>

namespace Stonefray {

namespace Detail {
void AtEngineShutdown(void (*release)());
/// Newest first.
void ReleaseEngineLocals();
} // namespace Detail

/// The engine's one T, made on first use. It ends when the engine does, so that the next engine (the next test)
/// starts afresh. Use it for plain singletons and in place of mutable statics.
///
/// An engine runs on one thread, and each thread has at most one engine at a time, so what belongs to an engine is
/// kept per thread: two engines on two threads share nothing but what is read-only once the types are registered.
template <class T>
T& EngineLocal() {
    static thread_local T* instance = nullptr;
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
