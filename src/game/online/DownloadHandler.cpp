/*
 * Downloads icon files and stores them under names checked to stay inside one folder. The public
 * call turns the name into a path, then starts a coroutine that waits for the request, writes the
 * body and reports through the callback. IconPath gives readers of the icons the same path that
 * the download writes.
 */
#include "game/online/DownloadHandler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/AtomicFile.h"

namespace splurge::OnlineConfigMng {

bool DownloadHandler::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameBytes || name.front() == '.') return false;
    // Unsigned, because where char is signed the bytes of a UTF-8 name from 0x80 up would be
    // negative and pass for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f ||
            std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

engine::Result<std::string> DownloadHandler::IconPath(std::string_view appName) {
    if (!IsPlainFileName(appName))
        return engine::Result<std::string>::Failure("refused icon file name \"" + std::string(appName) +
                                                    "\": not a plain file name");
    return engine::Application::Current().dataDir() + "/MultiAppRecommend/" + std::string(appName);
}

void DownloadHandler::MultiAppRecommend_DownloadIconFromServer(const std::string& fileURL,
                                                               const std::string& appName,
                                                               std::function<void(bool)> done) {
    auto path = IconPath(appName);
    if (!path) {
        engine::Log::Error(path.error());
        // On a refused name the callback runs before this method returns; otherwise it runs from
        // the coroutine.
        if (done) done(false);
        return;
    }
    engine::Continuations::Current().Start(gameObject(),
                                           Download(fileURL, std::move(*path), std::move(done)));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references would dangle after the first co_yield.
engine::Coroutine DownloadHandler::Download(std::string fileURL, std::string path,
                                            std::function<void(bool)> done) {
    auto request = engine::HttpClient::Current().Get(fileURL);
    while (!request->isDone()) co_yield engine::WaitForSeconds{0, true};
    const engine::HttpResponse& response = request->response();
    bool written = false;
    if (!response.succeeded()) {
        engine::Log::Error("icon " + fileURL + ": " + response.error);
    } else {
        const std::string_view bytes(reinterpret_cast<const char*>(response.body.data()),
                                     response.body.size());
        if (engine::Status saved = engine::WriteFileAtomically(path, bytes); !saved)
            engine::Log::Error("icon " + path + ": " + saved.error());
        else
            written = true;
    }
    // Reached on success, request failure and write failure alike, so a waiting caller gets its
    // answer in each case.
    if (done) done(written);
}

}  // namespace splurge::OnlineConfigMng
