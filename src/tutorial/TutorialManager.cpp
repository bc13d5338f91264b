#include "tutorial/TutorialManager.h"

#include "backend/core/Backend.h"
#include "backend/startup/Emberkeep.h"
#include "backend/wrappers/Tutorial.h"
#include "data/GlobalConfig.h"
#include "foundation/JsonSerializer.h"
#include "foundation/LogFile.h"
#include "foundation/PersistentInstance.h"

namespace Stonefray {

void TutorialManager::SetComplete(const std::string& tutorialName, bool complete) {
    if (!complete) {
        m_completed.Remove(tutorialName);
    } else if (!m_completed.Contains(tutorialName)) {
        m_completed.Set(tutorialName, {GlobalConfig::Instance()->Version.Version()});
        BackendWrapper::Tutorial::CompleteTutorial(tutorialName);
        LogFile::MsgFormat("Tutorial {0} set complete", tutorialName);
    }
}

void TutorialManager::Awake() {
    if (!ClaimPersistentInstance(*this))
        return;
    SkipAll = !Emberkeep::LoadedViaBootstrap();
    Backend::OnTutorialStateUpdated.Add(this, [this](const Json& records) {
        m_completed = JsonSerializer::ReadOrDefault<decltype(m_completed)>(records);
    });
}

} // namespace Stonefray
