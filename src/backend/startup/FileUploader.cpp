/*
 * Uploads in two steps: the backend is asked for a URL, and a routine then posts the file to it.
 * The file and the callback wait in members between the steps. Success and failure both end in
 * Finish, which destroys the object, so an uploader serves for one upload.
 */
#include "backend/startup/FileUploader.h"

#include "backend/core/GameRequest.h"
#include "engine/core/Scenes.h"

namespace Stonefray {

FileUploader& FileUploader::NewUploader() {
    GameObject* object = GameObject::Create("FileUploader");
    Scenes::MakePersistent(*object);
    return *object->AddComponent<FileUploader>();
}

void FileUploader::UploadToGameSparks(std::string fileName, std::string data, std::string mimetype,
                                      Callback<bool> onComplete) {
    m_File = {"file", std::move(fileName), std::move(mimetype), std::move(data)};
    m_OnComplete = std::move(onComplete);
    GameRequest::Stock("GetUploadUrlRequest", {{"uploadData", Json::object({{"metaTest", "so meta"}})}})
        .Send(ResponseCallback(this, &FileUploader::OnUploadUrl));
}

void FileUploader::OnUploadUrl(const BackendResponse& response) {
    if (response.HasErrors())
        Finish(false);
    else
        StartRoutine(Post(response.Text("url")));
}

// Takes the url by value because the routine outlives the response that the text came from. The
// file is moved into the request, so m_File is spent afterwards.
Routine FileUploader::Post(std::string url) {
    const WebRequest upload = WebRequest::PostForm(std::move(url), std::move(m_File));
    while (!upload.IsDone())
        co_await NextFrame();
    if (!upload.Error().empty())
        Log::Warning("Upload failed: {}", upload.Error());
    Finish(upload.Error().empty());
}

void FileUploader::Finish(bool success) {
    Destroy(&Owner());
    m_OnComplete(success);
}

} // namespace Stonefray
