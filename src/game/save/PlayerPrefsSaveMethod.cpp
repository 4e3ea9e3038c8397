/*
 * Maps each storage operation onto the engine's current preference store, fetched anew on every
 * call. The batching_ flag decides whether Save and Delete flush at once or leave that to
 * CommitBatch.
 */
#include "game/save/PlayerPrefsSaveMethod.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace splurge {

void PlayerPrefsSaveMethod::Save(const std::string& file, const std::string& value) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(file, value);
    // Inside a batch the flush is skipped, so the listener hears nothing; outside one it is told
    // only after a successful flush.
    if (!batching_ && prefs.Save()) ReportStored(file, value);
}

engine::Result<std::optional<std::string>> PlayerPrefsSaveMethod::Load(const std::string& file) {
    const engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(file)) return std::optional<std::string>();
    return std::optional<std::string>(prefs.GetString(file));
}

engine::Status PlayerPrefsSaveMethod::Delete(const std::string& file) {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.HasKey(file)) {
        engine::Log::Info(file + "文件不存在");
        return {};
    }
    prefs.DeleteKey(file);
    // When this flush fails, the key is already gone from memory.
    if (!batching_ && !prefs.Save())
        return engine::Status::Failure("the preference store could not be saved after deleting " + file);
    return {};
}

engine::Status PlayerPrefsSaveMethod::DeletAll() {
    engine::Prefs::Current().DeleteAll();
    return {};
}

engine::Result<std::vector<std::string>> PlayerPrefsSaveMethod::StoredNames() {
    return engine::Prefs::Current().Keys();
}

engine::Status PlayerPrefsSaveMethod::CommitBatch() {
    // Cleared before the flush, so even a failed commit ends the batch.
    batching_ = false;
    if (!engine::Prefs::Current().Save())
        return engine::Status::Failure("the preference store could not be saved");
    return {};
}

}  // namespace splurge
