#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Result.h"
#include "game/online/OrderedDict.h"

namespace splurge::OnlineConfigMng {

class OnlineConfigManager;

// The version check: reads the version section of the online document and, when the installed
// app is older than the latest version for this platform, opens the update panel listing the
// changes of every newer version in this installation's language. Below the minimum version the
// update is compulsory.
class CheckVersionUpdate {
public:
    explicit CheckVersionUpdate(OnlineConfigManager& root) : root_(root) {}

    class OnlineVersionInfo {
    public:
        OrderedDict<std::string> latestVersionDict;        // "最新版本": platform → version
        OrderedDict<std::string> minimumVersionDict;       // "最小版本": platform → version
        OrderedDict<OrderedDict<std::string>> updateDict;  // "更新内容": language → version → notes
        OrderedDict<std::string> updatePathDict;           // "更新路径": platform → address
        OrderedDict<std::string> customedParamDict;        // "自定义参数"
    };

    // The notes listed in the panel, newer than the installed version: at most this many, each cut
    // to this many characters; one error line counts what was left out.
    static constexpr std::size_t kMaxUpdateNotes = 50;
    static constexpr std::size_t kMaxNoteCharacters = 1000;

    const std::string& OnlineVersionData() const { return onlineVersionData_; }
    const OnlineVersionInfo& OnlineVersionInfos() const { return onlineVersionInfos_; }

    // Keeps the document text, parses it and checks the installed version once. A document that
    // is not JSON, lacks a member or has no entry for this platform or language logs one error line
    // naming what is wrong, and no panel opens.
    void Init(const std::string& onlineConfigText);

private:
    engine::Status ParseOnlineData();
    engine::Status CheckVersion();
    // The notes of every version newer than `localVersion`, in document order, one a line.
    engine::Result<std::string> GetUpdateTexts(int localVersion) const;

    std::string onlineVersionData_;
    OnlineVersionInfo onlineVersionInfos_;
    OnlineConfigManager& root_;
};

}  // namespace splurge::OnlineConfigMng
