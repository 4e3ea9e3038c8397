/*
 * Compares the installed version with those in an online JSON document and opens the update panel
 * when a newer one is listed. Init stores the text, ParseOnlineData turns it into
 * onlineVersionInfos_, and CheckVersion weighs that against the installed version for the local
 * platform, taking the panel's text from GetUpdateTexts. Checking runs only after parsing
 * succeeded. Failures travel up as Status or Result values, and Init logs them.
 */
#include "game/online/CheckVersionUpdate.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/Utf8.h"
#include "game/online/CheckVersionUpdatePanel.h"
#include "game/online/Expand.h"
#include "game/online/OnlineConfigManager.h"
#include "game/online/OnlineConfigUIManager.h"
#include "game/online/OnlineDocument.h"

namespace splurge::OnlineConfigMng {
namespace {

constexpr const char* kVersionLog = "version check: ";

// "1 note", "3 notes".
std::string Count(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// The version number of `dict`[`platform`].
engine::Result<int> PlatformVersion(const OrderedDict<std::string>& dict, const char* member,
                                    const std::string& platform) {
    // A missing entry and one that does not convert both come back as failures, so the caller
    // never compares against a default number.
    const std::string* version = dict.Find(platform);
    if (!version)
        return engine::Result<int>::Failure(std::string("no entry \"") + member + "." + platform +
                                            "\" for this platform");
    return Expand::StringToNumberVersion(*version);
}

}  // namespace

void CheckVersionUpdate::Init(const std::string& onlineConfigText) {
    onlineVersionData_ = onlineConfigText;
    if (engine::Status parsed = ParseOnlineData(); !parsed) {
        engine::Log::Error(kVersionLog + parsed.error());
        return;
    }
    if (engine::Status checked = CheckVersion(); !checked) engine::Log::Error(kVersionLog + checked.error());
}

engine::Status CheckVersionUpdate::ParseOnlineData() {
    // The previous data is dropped first, and the new data is gathered in a local that is moved in
    // only after all five tables were read. A failure on the way therefore leaves a
    // default-constructed value, not a half-filled one.
    onlineVersionInfos_ = OnlineVersionInfo();
    auto json = engine::ParseJson(onlineVersionData_);
    if (!json) return engine::Status::Failure("the online document is not JSON: " + json.error());
    if (!json->isObject()) return engine::Status::Failure("the online document is not a JSON object");
    const engine::JsonObject& document = json->asObject();
    OnlineVersionInfo info;
    auto latest = MemberTexts(document, "最新版本", "");
    if (!latest) return engine::Status::Failure(latest.error());
    info.latestVersionDict = std::move(*latest);
    auto minimum = MemberTexts(document, "最小版本", "");
    if (!minimum) return engine::Status::Failure(minimum.error());
    info.minimumVersionDict = std::move(*minimum);
    auto notes = MemberTextTables(document, "更新内容", "");
    if (!notes) return engine::Status::Failure(notes.error());
    info.updateDict = std::move(*notes);
    auto paths = MemberTexts(document, "更新路径", "");
    if (!paths) return engine::Status::Failure(paths.error());
    info.updatePathDict = std::move(*paths);
    auto custom = MemberTexts(document, "自定义参数", "");
    if (!custom) return engine::Status::Failure(custom.error());
    info.customedParamDict = std::move(*custom);
    onlineVersionInfos_ = std::move(info);
    return {};
}

engine::Status CheckVersionUpdate::CheckVersion() {
    // The panel is opened through uiManager further down, so its absence ends the check before any
    // version is compared.
    if (!root_.uiManager) return engine::Status::Failure("the online module has not started");
    const std::string& installed = engine::Application::Current().version();
    auto localVersion = Expand::StringToNumberVersion(installed);
    if (!localVersion) return engine::Status::Failure("installed " + localVersion.error());
    const std::string& platform = root_.LocalPlatformId();
    auto latest = PlatformVersion(onlineVersionInfos_.latestVersionDict, "最新版本", platform);
    if (!latest) return engine::Status::Failure(latest.error());
    auto minimum = PlatformVersion(onlineVersionInfos_.minimumVersionDict, "最小版本", platform);
    if (!minimum) return engine::Status::Failure(minimum.error());
    // An installed version equal to the latest needs no update. Both platform entries are
    // converted before this test, so an unusable minimum is reported even when the game is up to
    // date.
    if (*localVersion >= *latest) return {};

    auto texts = GetUpdateTexts(*localVersion);
    if (!texts) return engine::Status::Failure(texts.error());
    // With 4 as the minimum and 6 as the latest, an installed 3 gives true, while 4 and 5 give
    // false and still open the panel.
    const bool mustUpdate = *localVersion < *minimum;
    // The callback owns copies of the flag and the text, so it does not depend on this function's
    // locals. A panel of another type is left without parameters.
    root_.uiManager->ShowUIPanel("CheckVersionUpdatePanel",
                                 [mustUpdate, texts = *texts](OnlineConfigPanelBase& p) {
                                     if (auto* panel = dynamic_cast<CheckVersionUpdatePanel*>(&p))
                                         panel->SetParams(mustUpdate, texts);
                                 });
    return {};
}

// Joins the notes newer than localVersion, one after another on new lines, in the order the
// dictionary yields them. The limit keeps the first ones in that order, whatever their version
// numbers. Notes that are left out or cut do not make the call fail; only a missing language entry
// does.
engine::Result<std::string> CheckVersionUpdate::GetUpdateTexts(int localVersion) const {
    const std::string& language = root_.LocalLanguageId();
    const OrderedDict<std::string>* notes = onlineVersionInfos_.updateDict.Find(language);
    if (!notes)
        return engine::Result<std::string>::Failure("no entry \"更新内容." + language +
                                                    "\" for this language");
    // What a document can make of the text is bounded: a number of notes, each of a length.
    std::string all;
    std::size_t listed = 0, notNumbers = 0, beyond = 0, cut = 0;
    std::string firstNotNumber;
    for (const auto& [version, text] : *notes) {
        auto number = Expand::StringToNumberVersion(version);
        if (!number) {
            // Only the first failure is quoted, as an excerpt, and the rest are just counted,
            // which keeps the log line short for a document full of bad entries.
            if (notNumbers++ == 0) firstNotNumber = engine::Excerpt(number.error());
            continue;
        }
        // Notes up to and including the installed version are expected in the table, so they are
        // skipped without being counted for the log.
        if (*number <= localVersion) continue;
        if (listed == kMaxUpdateNotes) {
            // The loop goes on past the limit so that the log can give the full number left out.
            ++beyond;
            continue;
        }
        ++listed;
        const std::string_view shown = engine::Utf8::Prefix(text, kMaxNoteCharacters);
        all.append(shown);
        // Fewer bytes than the original mean that characters were dropped, so the ellipsis marks
        // only notes that were really cut.
        if (shown.size() < text.size()) {
            ++cut;
            all += "…";
        }
        all += '\n';
    }
    // Removes the line break after the last note; with no newer note the text is empty and there
    // is nothing to remove.
    if (!all.empty()) all.pop_back();
    // One line for all that was left out, however much it was.
    std::vector<std::string> parts;
    if (notNumbers > 0)
        parts.push_back("left out " + Count(notNumbers, "note") + " whose version is not a number (" +
                        firstNotNumber + (notNumbers > 1 ? ", and others" : "") + ")");
    if (beyond > 0)
        parts.push_back("left out " + Count(beyond, "newer note") + " beyond the first " +
                        std::to_string(kMaxUpdateNotes));
    if (cut > 0)
        parts.push_back("cut " + Count(cut, "note") + " to " + std::to_string(kMaxNoteCharacters) +
                        " characters");
    if (!parts.empty()) {
        std::string line = kVersionLog;
        for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? "; " : "") + parts[i];
        engine::Log::Error(line);
    }
    return all;
}

}  // namespace splurge::OnlineConfigMng
