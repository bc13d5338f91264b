#pragma once

// Every reply and pushed message reaches the profile through here. A reply's script data is made of sections, each
// with a handler; they run in a fixed order, and the profile's change events are raised only after the last, so that
// no screen sees half a reply. Errors end here too: a refusal is shown and play goes on, anything else restarts the
// game at the login.

#include "backend/core/Replies.h"
#include "engine/core/OrderedMap.h"
#include "platform/backend/BackendRequest.h"

#include <optional>

namespace Stonefray {

class Backend : public Object {
public:
    using UpdateHandler = std::function<void(const Json& section, PlayerUpdate& update)>;
    /// Major, minor, build and revision, of which the last two may be missing. These compare as versions do.
    using Version = std::vector<int>;

    static constexpr int s_DefaultMaxResponseTimeMS = 15000;
    static constexpr char LoginSceneName[] = "FrontEnd/scn_Login";

    /// After every successful login, including those made while the game runs.
    static inline thread_local Event<> OnLoginComplete;
    /// With the records of completed tutorials, which replace those known so far.
    static inline thread_local Event<const Json&> OnTutorialStateUpdated;

    static Backend& Instance();
    Backend();

    /// The version of the game with which this account first logged in.
    Version InstallVersion{1, 0, 0};
    /// Carries every request. Tests put a scripted server here.
    std::function<void(const BackendRequest&, ResponseCallback)> Transport = &BackendRequest::Send;

    /// A key that has a handler already keeps its place in the order.
    void SetUpdateHandler(std::string dataName, UpdateHandler handler);
    /// Applies a reply's script data or a message's data, and tells what it granted.
    PlayerRewardUpdate HandlePlayerUpdates(const Json& rootData, bool isLogin);

    /// True if the reply is an error, which has then been shown. `onSoftError` runs when the player dismisses a
    /// refusal. Here and below, an empty request type stands for the reply's class.
    bool CheckError(const BackendResponse& response, std::string_view customRequestType = {},
                    Callback<> onSoftError = {});
    /// Shows an error whose only way out is a restart; one at a time. The messages are terms.
    void OnError(const BackendResponse* response, std::string_view customRequestType);
    void OnError(const std::string& displayMessage, const BackendResponse* response,
                 std::string_view customRequestType);
    void OnError(const std::string& displayMessage, const std::string& buttonMessage, const BackendResponse* response,
                 std::string_view customRequestType);

    void RestartApp();
    void ShowSuspendedPopup();
    void ShowNewVersionPopup(const std::string& storeUrl);
    void GotoStore(const std::string& storeUrl);

    void UpgradeCard(int cardLevelId, Callback<> onComplete);
    /// A refusal that the player only reads runs onRefused once the message is dismissed.
    void ForgeItem(int recipeId, int quantity, RewardCallback onComplete, Callback<> onRefused = {});
    /// Answers with the file's address, or with none.
    void GetDownloadableRequest(const std::string& shortCode, Callback<const std::optional<std::string>&> onComplete);
    /// Answers with the errors as JSON, or with none.
    void RegisterFirebasePush(const std::string& token, Callback<const std::optional<std::string>&> onComplete);

private:
    void RegisterSections();
    void ServeProfile();
    /// Enters what the network and the services ask of the backend, and hands them their messages.
    void ServeLayersBelow();
    void ReadInstallVersion(const Json& rootData);

    OrderedMap<std::string, UpdateHandler> m_UpdateHandlers;
    bool m_ShowingErrorPopup = false;
};

} // namespace Stonefray
