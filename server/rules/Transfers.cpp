/*
 * Hands out addresses for downloads and uploads, and lets a player list and dismiss waiting
 * messages. The transfers themselves do not happen here: a rule only puts a URL in the response,
 * built on the address by which the game reached the server.
 */
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server {
namespace {

constexpr int UploadWindowSeconds = 600;

} // namespace

void Rules::GetDownloadable(Request& request) {
    const std::string shortCode = request.Text("shortCode");
    Require(request.realm.FindDownload(shortCode).has_value(), "There is no such download.");
    request.response["url"] = request.reachedAt.HttpUrl("/download/" + shortCode);
}

void Rules::GetUploadUrl(Request& request) {
    Store& store = request.realm.store;
    // Earlier upload tokens go first, so the account holds one at a time.
    store.RevokeTokens(TokenPurpose::Upload, request.account.id);
    const std::string token =
        store.IssueToken(TokenPurpose::Upload, request.account.id, request.Now() + UploadWindowSeconds);
    request.response["url"] = request.reachedAt.HttpUrl("/upload/" + token);
}

void Rules::ListMessageDetail(Request& request) {
    // A message that was pushed is not kept, so no poll can replay it.
    Json list = Json::array();
    for (const Json& message : request.realm.store.WaitingMessages(request.account.id))
        list.push_back({{"id", message.at("messageId")}, {"seen", false}, {"message", message}});
    request.response["messageList"] = std::move(list);
}

void Rules::DismissMultipleMessages(Request& request) {
    int dismissed = 0;
    // An absent list reads as null, which loops over nothing and reports 0. Entries that are not
    // strings are skipped before the conversion that would throw on them.
    for (const Json& id : request.Any("messageIds"))
        dismissed += id.is_string() && request.realm.store.Dismiss(request.account.id, id.get<std::string>());
    request.response["messagesDismissed"] = dismissed;
}

} // namespace Stonefray::Server
