#pragma once

#include "engine/core/Component.h"
#include "platform/WebRequest.h"

namespace Stonefray {

class BackendResponse;

/// Sends one file to the backend, and then destroys its object.
class FileUploader : public Component {
public:
    static constexpr char Mime_Text[] = "text";
    static constexpr char Mime_Json[] = "application/json";
    static constexpr char Mime_Zip[] = "application/zip";
    static constexpr char Mime_Binary[] = "application/octet-stream";

    /// On an object of its own, which survives scene changes.
    static FileUploader& NewUploader();

    void UploadToGameSparks(std::string fileName, std::string data, std::string mimetype,
                            Callback<bool> onComplete = {});

private:
    void OnUploadUrl(const BackendResponse& response);
    Routine Post(std::string url);
    void Finish(bool success);

    WebRequest::FormFile m_File;
    Callback<bool> m_OnComplete;

    DESCRIBE(FileUploader, Component);
};

} // namespace Stonefray
