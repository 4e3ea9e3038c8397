#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/FieldAccess.h"
#include "engine/json/JsonValue.h"
#include "game/save/ISave.h"
#include "game/save/SaveFileNumSuffix.h"
#include "game/save/SavingMethod.h"
#include "game/util/Callbacks.h"

namespace splurge {

// Named files, each a JSON object of keys and values, kept in memory and written through an
// exchangeable storage back-end. Every file, and the index "AllFileName" that lists the files, is
// stored as four rotating copies (name + "_First" ... "_Forth"), each stamped with one save counter,
// so that start-up reads the newest readable copy and notices damaged ones.
//
// One per run (the context's) or per maintenance command. Init comes before every other operation.
// Every operation holds obj_Lock, which is recursive because operations call each other (an import
// runs Init and Save).
class SaveManager {
public:
    SaveManager() = default;
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // The back-end that Init creates.
    SavingMethod savingMethod = SavingMethod::PlayerPrefs;
    // When set, every new back-end comes from it instead (tests store in memory through it).
    std::function<std::unique_ptr<ISave>(SavingMethod)> saveMethodFactory;
    // Some stored copies of a name were damaged, an older readable one was used.
    VoidNullFunction usingOldFile;
    // Every stored copy of a name was damaged.
    VoidNullFunction dataCrash;
    std::recursive_mutex obj_Lock;
    // Raised before every write and to the highest counter read; never lowered.
    int64_t saveCount = 0;

    // Builds the tables from storage with a new back-end. The previous back-end is destroyed first,
    // which waits for its queued writes, so the tables hold everything saved before.
    void Init();

    // Sets one member of a file (appending it, or replacing it in place) and writes the file.
    void Save(const std::string& file, const std::string& key, engine::JsonValue value);
    // The member's value when the file is loaded and holds `key`.
    std::optional<engine::JsonValue> Load(const std::string& file, const std::string& key);

    // Saves the JSON tree of the record's fields.
    template <engine::FieldRecord T>
    void SaveObject(const std::string& file, const std::string& key, const T& object_Save) {
        SaveTree(file, key, engine::ToJsonValue(object_Save));
    }
    // A new T filled from the member; nothing when the file is not loaded, the member is missing or
    // null, or it cannot be mapped onto T. A member that cannot be mapped is taken, as a damaged copy
    // would be, from the newest older copy that holds one that can; only when none does, the caller
    // starts from a fresh record.
    template <engine::FieldRecord T>
    std::optional<T> LoadObject(const std::string& file, const std::string& key) {
        std::optional<engine::JsonValue> tree = LoadTree(file, key);
        if (!tree) return std::nullopt;
        T record;
        const engine::Status mapped = engine::FromJsonValue(*tree, record);
        if (mapped) return record;
        for (engine::JsonValue& member : OlderMembers(file, key)) {
            T older;
            if (!engine::FromJsonValue(member, older)) continue;
            UseOlderMember(file, key, std::move(member), mapped.error());
            return older;
        }
        ReportUnmappable(file, key, mapped.error());
        return std::nullopt;
    }

    // Waits until every save made so far is in storage: the file back-end writes on a thread of its
    // own, and an application that is paused may be killed without another word.
    void Flush();

    // The listed file names (without "saveCount") and the content of each loaded one.
    std::pair<std::vector<std::string>, engine::JsonObject> ExportAll();
    // Forgets a file and deletes its four copies.
    engine::Status DeleteFile(const std::string& path);
    // Wipes every stored copy (with the preference store, the whole store); saveCount keeps its value.
    engine::Status DeleteLocalData();
    // The wipe run outside a game (maintenance tools): the preference store first, then a new file
    // back-end, which stays in use until the next Init.
    engine::Status DeleteLocalDataOutsideGame();

    // Re-initialises, then gives one object holding every loaded file under its name.
    engine::JsonValue ExportData();
    // Writes the export file into the directory `path`, never over an existing file: a name taken by
    // an export in the same second gets "-2", "-3" ... before its extension. Gives the file's path.
    engine::Result<std::string> ExportData(const std::string& path);
    // Reads an export file and imports it. A file that is not a valid export deletes nothing.
    engine::Status ImportData(const std::string& path);
    engine::Status ImportData(const char* path) { return ImportData(std::string(path)); }
    // Replaces all data by `data`: one object per file. Anything else is refused before any deletion.
    // The tables and counters end as if every member had been saved one by one; storage is changed
    // in one batch, so a crash leaves the old data or the new, whole.
    engine::Status ImportData(const engine::JsonValue& data);

    // The index's member names as stored ("saveCount" included) from its newest readable copy. When
    // some index copy was damaged or none was readable, followed by the names of the other files that
    // have copies in storage.
    std::vector<std::string> LoadAllFileName();
    // The newest readable copy of a file.
    std::optional<engine::JsonValue> LoadFile(const std::string& fileName);
    void SaveAllFileName();
    void SaveFile(const std::string& fileName);
    static SaveFileNumSuffix SetSaveEnumSuffixNext(SaveFileNumSuffix suffix);

private:
    friend class SaveValue_Class;

    void SaveTree(const std::string& file, const std::string& key, const engine::JsonValue& tree);
    // The member as JSON read back from its text, as a record is mapped from it.
    std::optional<engine::JsonValue> LoadTree(const std::string& file, const std::string& key);
    // The member of each older readable copy of the file, newest first, read back as LoadTree does.
    std::vector<engine::JsonValue> OlderMembers(const std::string& file, const std::string& key);
    // Puts an older copy's member in place of the one that cannot be mapped (`error`), reported as a
    // damaged copy is: the next save stores it over the copy that could not be read.
    void UseOlderMember(const std::string& file, const std::string& key, engine::JsonValue member,
                        const std::string& error);
    void ReportOldDataUsed(const std::string& file);
    void ReportUnmappable(const std::string& file, const std::string& key, const std::string& error);
    std::unique_ptr<ISave> CreateSaveMethod(SavingMethod method);
    // Stores every member of every file as a Save of each would, after a wipe.
    void ImportFiles(const engine::JsonObject& files);
    // Adds to `names` the files that have copies in storage.
    void RebuildAllFileName(std::vector<std::string>& names);
    void RaiseSaveCountOverUnlistedCopies();
    // The back-end in use; Init must have created it.
    ISave& Store();

    static constexpr int saveFileNumSuffixLength = kSaveFileNumSuffixCount;
    static inline const std::string allFileNameStr = "AllFileName";
    static inline const std::string saveCountKey = "saveCount";
    std::unique_ptr<ISave> saveMethod;
    // Names listed by the index in index order; after a load it also holds "saveCount" itself.
    std::vector<std::string> allFileName;
    // File name → content, in the order files were loaded or first saved.
    engine::JsonObject allFileMessage;
    // Slot that the next write of each name (the index under "AllFileName") goes to.
    std::map<std::string, SaveFileNumSuffix> saveFileNumSuffixes;
    // The readable copies of each loaded file older than the one read, newest first, from the scan.
    std::map<std::string, std::vector<engine::JsonObject>> olderCopies;
    // The index was rebuilt from storage and is written again with the next save.
    bool allFileNameRebuilt = false;
};

}  // namespace splurge
