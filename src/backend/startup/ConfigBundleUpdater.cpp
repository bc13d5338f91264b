/*
 * Brings the config tables to the bundle that a login names, identified by its MD5 hash.
 * RefreshConfigBundle stops at the first source that matches: the loaded tables, the cached zip,
 * or else a download whose URL it asks of the backend. A download passes through OnDownloadable,
 * OnDownloaded and Install before it replaces the cache. onComplete gets the outcome, at once for
 * the local sources and from a later callback for a download.
 */
#include "backend/startup/ConfigBundleUpdater.h"

#include "backend/core/GameRequest.h"
#include "data/GlobalConfig.h"
#include "data/tables/BundleArchive.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "foundation/LogFile.h"
#include "platform/services/AppServices.h"
#include "services/FileDownloader.h"
#include "ui/screens/LoadingScreen.h"

namespace Stonefray::ConfigBundleUpdater {

namespace {

namespace fs = std::filesystem;

// Copied into each bound callback, so overlapping refreshes keep their own hash and callbacks.
struct Refresh {
    ConfigBundleUpdate bundle;
    Callback<float> onProgress;
    Callback<BundleUpdateResult> onComplete;
};

bool IsLoaded(const ConfigBundleUpdate& bundle) {
    return GlobalConfig::Instance()->Version.DataVersion() == bundle.m_Hash;
}

void Fail(const Refresh& refresh) {
    Backend::Instance().OnError(nullptr, "configDownloadFailed");
    refresh.onComplete(BundleUpdateResult::Failed);
}

bool Install(const fs::path& download, const ConfigBundleUpdate& bundle) {
    if (CalculateMD5(download) != bundle.m_Hash) {
        LogFile::Msg("The downloaded config bundle is not the one that the login named");
        return false;
    }
    // Loaded under its temporary name, so a bundle that cannot be used never replaces the cached
    // one.
    if (!LoadConfigBundle(download))
        return false;
    // If this fails the tables are loaded all the same, and the next run downloads them again.
    std::error_code ignored;
    fs::rename(download, CachedZipFileName(), ignored);
    return true;
}

void OnDownloaded(const Refresh& refresh, const fs::path& download, const FileDownloader::Result& error) {
    LogFile::MsgFormat("Config bundle download complete, success: {0}", !error);
    refresh.onProgress(0.75f);
    // Two logins may have shared the download, and the other installed it.
    const bool installed = !error && (IsLoaded(refresh.bundle) || Install(download, refresh.bundle));
    std::error_code ignored;
    // After a successful rename the file has moved away and there is nothing to remove; otherwise
    // this clears the leftover. The error code keeps a failed removal from throwing.
    fs::remove(download, ignored);
    if (!installed)
        return Fail(refresh);
    LogFile::Msg("Loaded config bundle");
    refresh.onComplete(BundleUpdateResult::Downloaded);
}

bool LoadTables(const fs::path& zipFile, const std::function<GameTables()>& load) {
    const std::string dataVersion = CalculateMD5(zipFile);
    try {
        // load runs to its end before SetTables is called, so a bundle that fails to load leaves
        // the current tables alone. Only runtime_error is caught, which includes filesystem
        // errors.
        GlobalConfig::Instance()->SetTables(load(), dataVersion);
    } catch (const std::runtime_error& failure) {
        LogFile::MsgFormat("The config bundle is unusable: {0}", failure.what());
        return false;
    }
    LogFile::Msg("Finished loading config bundle.");
    AppServices::Instance().SetCrashReportKey("data", dataVersion);
    return true;
}

void OnDownloadable(const Refresh& refresh, const BackendResponse& response) {
    refresh.onProgress(0.5f);
    // CheckError has dealt with the error, so this does not go through Fail, which would raise a
    // second one. The request was given to Send because Check would leave out onComplete after an
    // error.
    if (Backend::Instance().CheckError(response, "GetDownloadableRequest"))
        return refresh.onComplete(BundleUpdateResult::Failed);
    FileDownloader* downloader = FileDownloader::Instance();
    if (!downloader)
        return Fail(refresh);
    // Downloads to ConfigBundle.zip.new beside the cache, so the old zip stays until the new one
    // has been checked and loaded.
    downloader->DownloadFile(response.Text("url"), CachedZipFileName().concat(".new"), true,
                             {downloader, std::bind_front(OnDownloaded, refresh)});
}

} // namespace

fs::path CachedZipFileName() {
    return DataFolders::Persistent() / "ConfigBundle.zip";
}

fs::path ConfigBundleCachePath() {
    return DataFolders::Persistent() / "configBundle";
}

void RefreshConfigBundle(const ConfigBundleUpdate& configBundle, Callback<float> onProgress,
                         Callback<BundleUpdateResult> onComplete) {
    if (IsLoaded(configBundle))
        return onComplete(BundleUpdateResult::UpToDate);

    const Refresh refresh{configBundle, onProgress, onComplete};
    onProgress(0);
    // The result is UpToDate although the tables are loaded only now, as Downloaded is kept for a
    // fresh fetch. A cached zip with the right hash that does not load ends in Fail, since a
    // download with that hash would bring the same bytes.
    if (HasConfigBundleCached(configBundle))
        return LoadConfigBundle(CachedZipFileName()) ? onComplete(BundleUpdateResult::UpToDate) : Fail(refresh);

    if (LoadingScreen* screen = LoadingScreen::Existing())
        screen->SetLoadingStateText(LoadingScreenText::Text_Updating);
    onProgress(0.25f);
    GameRequest::Stock("GetDownloadableRequest", {{"shortCode", configBundle.m_ShortCode}})
        .Send(std::bind_front(OnDownloadable, refresh));
}

bool HasConfigBundleCached(const ConfigBundleUpdate& configBundle) {
    const std::string onDisk = CalculateMD5(CachedZipFileName());
    LogFile::Msg("ConfigBundle on disk: " + (onDisk.empty() ? std::string("none") : onDisk));
    LogFile::Msg("ConfigBundle on cdn : " + configBundle.m_Hash);
    return onDisk == configBundle.m_Hash;
}

std::string CalculateMD5(const fs::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? Crypto::Md5Hex(*bytes) : "";
}

bool LoadConfigBundle(const fs::path& zipFile) {
    LogFile::MsgFormat("LoadConfigBundle({0})", zipFile.string());
    return LoadTables(zipFile, [&] { return GameTables::LoadZip(zipFile); });
}

// Takes whatever zip is cached, with no hash from a login to compare. It is unpacked first, and
// the tables are then read from the folder.
bool LoadCached() {
    LogFile::Msg("ConfigBundleUpdater.LoadCached()");
    const fs::path zipFile = CachedZipFileName();
    if (!fs::exists(zipFile))
        return false;
    LogFile::Msg("Loading cached config bundle for DEV");
    return LoadTables(zipFile, [&] {
        BundleArchive(zipFile).Unpack(ConfigBundleCachePath());
        return GameTables::LoadFolder(ConfigBundleCachePath());
    });
}

} // namespace Stonefray::ConfigBundleUpdater
