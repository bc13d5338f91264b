#include "tutorial/TutorialManager.h"

#include "backend/core/Backend.h"
#include "backend/startup/Emberkeep.h"
#include "foundation/JsonSerializer.h"
#include "foundation/PersistentInstance.h"

namespace Stonefray {

void TutorialManager::Awake() {
    if (!ClaimPersistentInstance(*this))
        return;
    SkipAll = !Emberkeep::LoadedViaBootstrap();
    Backend::OnTutorialStateUpdated.Add(this, [this](const Json& records) {
        m_completed = JsonSerializer::ReadOrDefault<decltype(m_completed)>(records);
    });
}

} // namespace Stonefray
