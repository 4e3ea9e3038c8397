#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Continuations.h"
#include "engine/core/Result.h"

namespace splurge::OnlineConfigMng {

// Fetches app icons into "MultiAppRecommend/" under the app's data directory.
class DownloadHandler final : public engine::ComponentT<DownloadHandler> {
public:
    // Longest icon file name accepted, in bytes.
    static constexpr std::size_t kMaxFileNameBytes = 100;

    // GETs `fileURL` and writes the body, byte for byte, to the file named `appName` in the icon
    // folder (made when missing). The file is replaced in one step, so a failed or partial download
    // leaves an earlier file as it was. An error status or a failed request logs the client's error
    // text and writes nothing; a name that is not a plain file name is refused before any request.
    // `done` (optional) learns whether the file was written. Runs as a continuation of this object.
    void MultiAppRecommend_DownloadIconFromServer(const std::string& fileURL, const std::string& appName,
                                                  std::function<void(bool written)> done = nullptr);

    // True for a name that stays inside its folder: not empty, at most kMaxFileNameBytes, no
    // leading dot (no "." or ".."), no path separators, control characters or characters that other
    // systems refuse in file names (<>:"|?*).
    static bool IsPlainFileName(std::string_view name);
    // "<data directory>/MultiAppRecommend/<appName>", for a plain file name.
    static engine::Result<std::string> IconPath(std::string_view appName);

private:
    static engine::Coroutine Download(std::string fileURL, std::string path, std::function<void(bool)> done);
};

}  // namespace splurge::OnlineConfigMng
