/*
 * Decides whether this device should use another backend. A text file in the persistent data
 * folder is looked at first, and remote configuration is asked only if that file forces nothing.
 * NotForced as the result means that neither had a say.
 */
#include "backend/startup/ForcedEnvironment.h"

#include "backend/startup/RemoteConfigManager.h"
#include "data/GlobalConfig.h"
#include "engine/core/Files.h"
#include "foundation/LogFile.h"

namespace Stonefray::ForcedEnvironment {

namespace {

/// In the order of Env.
constexpr std::array<std::string_view, 7> FileTexts{"", "dev", "stag", "prod", "local1", "local2", "local3"};

std::filesystem::path FileName() {
    return DataFolders::Persistent() / "forceEnvironment.txt";
}

Env ForcedByFile() {
    const std::optional<std::string> text = Files::Read(FileName());
    if (!text)
        return Env::NotForced;
    LogFile::MsgFormat("Device file forcing environment to: '{0}'", *text);
    // The text must match an entry exactly, and the entry's index is the Env value: "stag" is at
    // index 2, which is Env::Staging. With a line break after it, the same word matches nothing
    // and forces nothing. A change to Env needs the same change in FileTexts.
    const auto match = std::ranges::find(FileTexts, *text);
    return match == FileTexts.end() ? Env::NotForced : static_cast<Env>(match - FileTexts.begin());
}

Env ForcedRemotely() {
    if (!RemoteConfigManager::Instance()) {
        LogFile::Msg("Null RemoteConfigManager when fetching preview environment override");
        return Env::NotForced;
    }
    const std::string previewBuild =
        RemoteConfigManager::GetStringValue(RemoteConfigManager::Value::force_preview_build_number);
    const std::string thisBuild = GlobalConfig::Instance()->Version.BuildNumber();
    LogFile::MsgFormat("Remote Config - PreviewBuild: {0}. This Build: {1}", previewBuild, thisBuild);
    if (previewBuild != thisBuild)
        return Env::NotForced;
    LogFile::Msg("Remote Config Force Staging");
    return Env::Staging;
}

} // namespace

Env GetForcedEnvironment() {
    const Env forced = ForcedByFile();
    return forced != Env::NotForced ? forced : ForcedRemotely();
}

// Writing NotForced stores the first entry, which reads back as NotForced and so leaves the choice
// to remote configuration.
void SetForcedEnvironment(Env environment) {
    Files::Write(FileName(), FileTexts.at(static_cast<size_t>(environment)));
}

} // namespace Stonefray::ForcedEnvironment
