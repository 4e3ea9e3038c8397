#include "game/save/SaveManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/AtomicFile.h"
#include "game/save/FileSavingMethod.h"
#include "game/save/PlayerPrefsSaveMethod.h"
#include "game/save/SaveValue_Class.h"

namespace splurge {

namespace {

using Lock = std::scoped_lock<std::recursive_mutex>;

// Exports in one second beyond this many are refused rather than searched for a free name.
constexpr int kMaxExportNumber = 1000;

// Counter of a stored copy: integers as they are, a floating counter truncated toward zero to
// 32 bits (saturating, as the phone's conversion does), anything else 0.
int64_t ToLong(const engine::JsonValue* value) {
    if (!value) return 0;
    switch (value->kind()) {
        case engine::JsonKind::Int32:
        case engine::JsonKind::Int64:
            return value->asInt64();
        case engine::JsonKind::Double: {
            const double d = std::trunc(value->asDouble());
            if (d >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
            if (d <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(d);
        }
        default:
            return 0;
    }
}

// What the scan of a name's copies found.
struct Scan {
    std::optional<engine::JsonObject> kept;
    SaveFileNumSuffix keptSlot = SaveFileNumSuffix::_First;
    // The other readable copies, newest first.
    std::vector<engine::JsonObject> older;
    int damaged = 0;
};

void LogDamagedCopy(const std::string& problem) {
    engine::Log::Error("存档错误 fileName + save  " + problem + "   " + engine::Log::StackTrace());
}

// Reads the copies of `name` from slot `from` to _Forth and keeps the one with the highest counter,
// the later slot on equal counters; raises saveCount to it. An empty or null data-file copy is
// skipped; damaged data-file copies are logged one by one.
Scan ScanCopies(ISave& store, const std::string& name, SaveFileNumSuffix from, bool dataFile,
                const std::string& saveCountKey, int64_t& saveCount) {
    struct Readable {
        int64_t counter;
        SaveFileNumSuffix slot;
        engine::JsonObject copy;
    };
    std::vector<Readable> readable;
    Scan scan;
    for (int s = static_cast<int>(from); s < kSaveFileNumSuffixCount; ++s) {
        const auto slot = static_cast<SaveFileNumSuffix>(s);
        const std::string storageName = name + SuffixName(slot);
        engine::Result<std::optional<std::string>> text = store.Load(storageName);
        if (text && (!text->has_value() || (dataFile && (*text)->empty()))) continue;

        std::string problem;
        std::optional<engine::JsonObject> copy;
        if (!text) {
            problem = text.error();
        } else if (engine::Result<engine::JsonValue> parsed = engine::ParseJson(**text); !parsed) {
            problem = storageName + ": " + parsed.error();
        } else if (dataFile && parsed->isNull()) {
            continue;
        } else if (engine::JsonObject* object = parsed->objectPtr();
                   !object || !object->Contains(saveCountKey)) {
            problem = storageName + ": not a JSON object holding \"" + saveCountKey + "\"";
        } else {
            copy = std::move(*object);
        }
        if (!copy) {
            ++scan.damaged;
            if (dataFile) LogDamagedCopy(problem);
            continue;
        }
        const int64_t counter = ToLong(copy->Find(saveCountKey));
        readable.push_back({counter, slot, std::move(*copy)});
    }
    // Newest first: the highest counter, and on equal counters the later slot.
    std::sort(readable.begin(), readable.end(), [](const Readable& a, const Readable& b) {
        return a.counter != b.counter ? a.counter > b.counter : a.slot > b.slot;
    });
    if (readable.empty()) return scan;
    saveCount = std::max(saveCount, readable.front().counter);
    scan.kept = std::move(readable.front().copy);
    scan.keptSlot = readable.front().slot;
    for (std::size_t i = 1; i < readable.size(); ++i) scan.older.push_back(std::move(readable[i].copy));
    return scan;
}

// One line for each copy once it is in storage, with its counter: a crash can no longer take it
// back, so these lines tell which saves a crash may not lose.
void LogStored(const std::string& storageName, const std::string& text, const std::string& saveCountKey) {
    engine::Result<engine::JsonValue> copy = engine::ParseJson(text);
    const engine::JsonObject* object = copy ? copy->objectPtr() : nullptr;
    const int64_t counter = ToLong(object ? object->Find(saveCountKey) : nullptr);
    engine::Log::Info("saved " + storageName + " (" + saveCountKey + " " + std::to_string(counter) + ")");
}

// The base name of a copy's storage name: the name without its slot suffix.
std::optional<std::string> BaseName(const std::string& storageName) {
    for (int s = 0; s < kSaveFileNumSuffixCount; ++s) {
        const std::string_view suffix = SuffixName(static_cast<SaveFileNumSuffix>(s));
        if (storageName.size() > suffix.size() && storageName.ends_with(suffix))
            return storageName.substr(0, storageName.size() - suffix.size());
    }
    return std::nullopt;
}

// A name that the storage could not keep apart from the index, the counter or other folders.
bool IsImportableName(const std::string& name) {
    return !name.empty() && name != "AllFileName" && name != "saveCount" &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

engine::Status CheckImportShape(const engine::JsonValue& data) {
    const engine::JsonObject* files = data.objectPtr();
    if (!files)
        return engine::Status::Failure(std::string("expected a JSON object, found ") +
                                       engine::JsonKindName(data.kind()));
    for (const auto& [name, content] : *files) {
        if (!IsImportableName(name)) return engine::Status::Failure("\"" + name + "\" cannot be a file name");
        if (!content.isObject())
            return engine::Status::Failure("file \"" + name + "\" is a JSON " +
                                           engine::JsonKindName(content.kind()) + ", not an object");
    }
    return {};
}

}  // namespace

void SaveManager::Init() {
    Lock lock(obj_Lock);
    allFileName.clear();
    allFileMessage.Clear();
    saveFileNumSuffixes.clear();
    olderCopies.clear();
    allFileNameRebuilt = false;
    // The old back-end finishes its queued writes before the new one looks at storage.
    saveMethod.reset();
    saveMethod = CreateSaveMethod(savingMethod);

    saveFileNumSuffixes[allFileNameStr] = SaveFileNumSuffix::_First;
    allFileName = LoadAllFileName();
    // A copy: an event handler that saves during the loads must not disturb this loop.
    const std::vector<std::string> names = allFileName;
    for (const std::string& name : names) {
        if (name == saveCountKey) continue;
        saveFileNumSuffixes[name] = SaveFileNumSuffix::_First;
        if (std::optional<engine::JsonValue> content = LoadFile(name))
            allFileMessage.Set(name, std::move(*content));
    }
    RaiseSaveCountOverUnlistedCopies();
}

void SaveManager::Save(const std::string& file, const std::string& key, engine::JsonValue value) {
    Lock lock(obj_Lock);
    SaveValue_Class request(*this, file, key, std::move(value));
}

void SaveManager::Flush() {
    Lock lock(obj_Lock);
    Store().Flush();
}

std::optional<engine::JsonValue> SaveManager::Load(const std::string& file, const std::string& key) {
    Lock lock(obj_Lock);
    const engine::JsonValue* content = allFileMessage.Find(file);
    const engine::JsonValue* member =
        content && content->isObject() ? content->asObject().Find(key) : nullptr;
    if (!member) return std::nullopt;
    return *member;
}

void SaveManager::SaveTree(const std::string& file, const std::string& key, const engine::JsonValue& tree) {
    // Stored through its text, so that memory holds what a reload of the stored copy gives.
    engine::Result<engine::JsonValue> value = engine::ParseJson(engine::ToJson(tree));
    if (!value) {
        engine::Log::Error(file + "文件保存数据出错" + value.error());
        return;
    }
    Save(file, key, std::move(*value));
}

std::optional<engine::JsonValue> SaveManager::LoadTree(const std::string& file, const std::string& key) {
    Lock lock(obj_Lock);
    const engine::JsonValue* content = allFileMessage.Find(file);
    if (!content) return std::nullopt;
    if (!content->isObject()) {
        engine::Log::Info("存档损坏??????   " + engine::ToJson(*content));
        return std::nullopt;
    }
    const engine::JsonValue* member = content->asObject().Find(key);
    if (!member || member->isNull()) return std::nullopt;
    engine::Result<engine::JsonValue> tree = engine::ParseJson(engine::ToJson(*member));
    if (!tree) return std::nullopt;
    return std::move(*tree);
}

std::vector<engine::JsonValue> SaveManager::OlderMembers(const std::string& file, const std::string& key) {
    Lock lock(obj_Lock);
    std::vector<engine::JsonValue> members;
    const auto copies = olderCopies.find(file);
    if (copies == olderCopies.end()) return members;
    for (const engine::JsonObject& copy : copies->second) {
        const engine::JsonValue* member = copy.Find(key);
        if (!member || member->isNull()) continue;
        if (engine::Result<engine::JsonValue> tree = engine::ParseJson(engine::ToJson(*member)))
            members.push_back(std::move(*tree));
    }
    return members;
}

void SaveManager::UseOlderMember(const std::string& file, const std::string& key, engine::JsonValue member,
                                 const std::string& error) {
    Lock lock(obj_Lock);
    LogDamagedCopy(file + " / " + key + " cannot be read as a record (" + error + ")");
    if (engine::JsonValue* content = allFileMessage.Find(file); content && content->isObject())
        content->objectPtr()->Set(key, std::move(member));
    ReportOldDataUsed(file);
}

void SaveManager::ReportOldDataUsed(const std::string& file) {
    usingOldFile.Raise();
    engine::Log::Error(file + "数据使用了旧数据");
}

void SaveManager::ReportUnmappable(const std::string& file, const std::string& key,
                                   const std::string& error) {
    engine::Log::Error(file + " / " + key + " cannot be read as a record (" + error + "); starting afresh");
}

std::pair<std::vector<std::string>, engine::JsonObject> SaveManager::ExportAll() {
    Lock lock(obj_Lock);
    std::pair<std::vector<std::string>, engine::JsonObject> all;
    for (const std::string& name : allFileName) {
        if (name == saveCountKey) continue;
        all.first.push_back(name);
        if (const engine::JsonValue* content = allFileMessage.Find(name)) all.second.Set(name, *content);
    }
    return all;
}

engine::Status SaveManager::DeleteFile(const std::string& path) {
    Lock lock(obj_Lock);
    if (!allFileMessage.Contains(path)) {
        engine::Log::Info("存档中没有" + path + "文件");
        return {};
    }
    allFileMessage.Remove(path);
    std::erase(allFileName, path);
    saveFileNumSuffixes.erase(path);
    olderCopies.erase(path);
    SaveAllFileName();
    engine::Status result;
    for (int s = 0; s < saveFileNumSuffixLength; ++s) {
        engine::Status deleted = Store().Delete(path + SuffixName(static_cast<SaveFileNumSuffix>(s)));
        if (!deleted && result) result = deleted;
    }
    return result;
}

engine::Status SaveManager::DeleteLocalData() {
    Lock lock(obj_Lock);
    allFileName.clear();
    allFileMessage.Clear();
    saveFileNumSuffixes.clear();
    olderCopies.clear();
    allFileNameRebuilt = false;
    saveFileNumSuffixes[allFileNameStr] = SaveFileNumSuffix::_First;
    engine::Status wiped = Store().DeletAll();
    if (!wiped) {
        engine::Log::Error("清除数据失败：" + wiped.error());
        return wiped;
    }
    engine::Log::Info("清除数据成功!!!");
    return {};
}

engine::Status SaveManager::DeleteLocalDataOutsideGame() {
    Lock lock(obj_Lock);
    engine::Status result;
    for (SavingMethod method : {SavingMethod::PlayerPrefs, SavingMethod::FileSaving}) {
        saveMethod.reset();
        saveMethod = CreateSaveMethod(method);
        if (engine::Status wiped = DeleteLocalData(); !wiped && result) result = wiped;
    }
    return result;
}

engine::JsonValue SaveManager::ExportData() {
    Lock lock(obj_Lock);
    Init();
    return engine::JsonValue(allFileMessage);
}

engine::Result<std::string> SaveManager::ExportData(const std::string& path) {
    Lock lock(obj_Lock);
    const std::string text = engine::ToJson(ExportData());

    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        engine::Log::Error("导出目录不存在：" + path);
        return engine::Result<std::string>::Failure("no directory " + path);
    }
    std::string stamp = engine::Clock::Current().Now().ToString();
    std::replace_if(
        stamp.begin(), stamp.end(), [](char c) { return c == ' ' || c == '/' || c == ':'; }, '.');
    // Names go to the second: an export in the same second as another takes a numbered name
    // rather than replacing it.
    std::string file;
    for (int n = 1;; ++n) {
        file = path + "/" + stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".scsavedata";
        engine::Result<bool> created = engine::CreateFileAtomically(file, text);
        if (created && *created) break;
        const std::string error = !created ? created.error() : "every name up to " + file + " is taken";
        if (!created || n == kMaxExportNumber) {
            engine::Log::Error("导出失败：" + error);
            return engine::Result<std::string>::Failure(error);
        }
    }
    engine::Log::Info("路径：" + path);
    engine::Log::Info("数据：" + text);
    engine::Log::Info("导出成功！");
    return file;
}

engine::Status SaveManager::ImportData(const std::string& path) {
    Lock lock(obj_Lock);
    engine::Result<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        engine::Log::Error(path + " 路径的文件有问题！");
        return engine::Status::Failure(text.error());
    }
    engine::Result<engine::JsonValue> data = engine::ParseJson(*text);
    if (!data) {
        engine::Log::Error(path + " 路径的文件有问题！");
        return engine::Status::Failure(path + " is not JSON: " + data.error());
    }
    engine::Log::Info("路径：" + path);
    engine::Log::Info("数据：" + *text);
    return ImportData(*data);
}

engine::Status SaveManager::ImportData(const engine::JsonValue& data) {
    Lock lock(obj_Lock);
    if (engine::Status shape = CheckImportShape(data); !shape) {
        engine::Log::Error("导入数据有问题，未作改动：" + shape.error());
        return engine::Status::Failure("not an export of save data: " + shape.error());
    }
    // `data` may live in the tables that the wipe below empties.
    const engine::JsonValue files = data;
    Init();
    Store().BeginBatch();
    const engine::Status wiped = DeleteLocalData();
    if (wiped) ImportFiles(files.asObject());
    const engine::Status stored = Store().CommitBatch();
    if (!wiped) return wiped;
    if (!stored) {
        engine::Log::Error("导入失败：" + stored.error());
        return stored;
    }
    engine::Log::Info("导入成功！");
    return {};
}

// The outcome of a Save of every member in order, reached in time linear in the data: each such
// Save rewrites its whole file (and the first one of a file the whole index), but storage keeps
// only the last write of each copy, so only the writes that no later one replaces are made. They
// are made in the same order, with the same counters, slots and texts, and the tables end the same.
void SaveManager::ImportFiles(const engine::JsonObject& files) {
    std::size_t created = 0;
    for (const auto& [file, content] : files)
        if (!content.asObject().empty()) ++created;
    std::size_t listed = 0;
    for (const auto& [file, content] : files) {
        const engine::JsonObject& members = content.asObject();
        if (members.empty()) continue;
        // The wipe left every table empty, and the names of an object are distinct: each file is new.
        allFileName.push_back(file);
        ++listed;
        SaveFileNumSuffix& indexSlot = saveFileNumSuffixes[allFileNameStr];
        ++saveCount;
        if (created - listed < static_cast<std::size_t>(saveFileNumSuffixLength)) {
            engine::JsonObject index;
            for (const std::string& name : allFileName) index.Set(name, nullptr);
            index.Set(saveCountKey, saveCount);
            Store().Save(allFileNameStr + SuffixName(indexSlot), engine::ToJson(index));
        }
        indexSlot = SetSaveEnumSuffixNext(indexSlot);

        engine::JsonObject& object =
            *allFileMessage.Set(file, engine::JsonValue(engine::JsonObject())).objectPtr();
        SaveFileNumSuffix slot = SaveFileNumSuffix::_First;
        std::size_t saved = 0;
        for (const auto& [key, value] : members) {
            object.Set(key, value);
            object.Set(saveCountKey, ++saveCount);
            ++saved;
            if (members.size() - saved < static_cast<std::size_t>(saveFileNumSuffixLength))
                Store().Save(file + SuffixName(slot), engine::ToJson(object));
            slot = SetSaveEnumSuffixNext(slot);
        }
        saveFileNumSuffixes[file] = slot;
    }
}

std::vector<std::string> SaveManager::LoadAllFileName() {
    Lock lock(obj_Lock);
    const Scan scan = ScanCopies(Store(), allFileNameStr, saveFileNumSuffixes[allFileNameStr], false,
                                 saveCountKey, saveCount);
    std::vector<std::string> names;
    if (scan.kept) {
        for (const auto& member : *scan.kept) names.push_back(member.first);
        // The next index write must not overwrite the copy just read.
        saveFileNumSuffixes[allFileNameStr] = SetSaveEnumSuffixNext(scan.keptSlot);
    }
    if (!scan.kept && scan.damaged > 0) {
        dataCrash.Raise();
        engine::Log::Error(allFileNameStr + "数据已经崩溃");
    } else if (scan.kept && scan.damaged > 0) {
        usingOldFile.Raise();
        engine::Log::Info(allFileNameStr + "数据使用了旧数据");
    }
    // A damaged copy may have been the newest one, listing files that the copy kept does not know.
    if (!scan.kept || scan.damaged > 0) RebuildAllFileName(names);
    return names;
}

// Files left out of the index would not be read, and their next writes would carry lower counters
// than their older copies, which a later start would then prefer. Adding the files found in storage
// keeps the newest copy of every file in use.
void SaveManager::RebuildAllFileName(std::vector<std::string>& names) {
    engine::Result<std::vector<std::string>> stored = Store().StoredNames();
    if (!stored) {
        engine::Log::Error(allFileNameStr + " cannot be rebuilt: " + stored.error());
        return;
    }
    std::string added;
    for (const std::string& storageName : *stored) {
        std::optional<std::string> base = BaseName(storageName);
        if (!base || *base == allFileNameStr || *base == saveCountKey) continue;
        if (std::find(names.begin(), names.end(), *base) != names.end()) continue;
        added += (added.empty() ? "" : ", ") + *base;
        names.push_back(std::move(*base));
    }
    if (!added.empty()) {
        engine::Log::Error(allFileNameStr + " rebuilt from the copies in storage: " + added);
        allFileNameRebuilt = true;
    }
}

// Copies of names that the index does not list (a file deleted half-way, storage put together by
// hand) are not read, but their counters count: the first save of such a name must carry a higher
// counter than its old copies, or the next start would prefer them.
void SaveManager::RaiseSaveCountOverUnlistedCopies() {
    engine::Result<std::vector<std::string>> stored = Store().StoredNames();
    if (!stored) return;
    for (const std::string& storageName : *stored) {
        std::optional<std::string> base = BaseName(storageName);
        if (!base || *base == allFileNameStr || *base == saveCountKey ||
            std::find(allFileName.begin(), allFileName.end(), *base) != allFileName.end())
            continue;
        engine::Result<std::optional<std::string>> text = Store().Load(storageName);
        if (!text || !*text) continue;
        engine::Result<engine::JsonValue> copy = engine::ParseJson(**text);
        const engine::JsonObject* object = copy ? copy->objectPtr() : nullptr;
        if (object) saveCount = std::max(saveCount, ToLong(object->Find(saveCountKey)));
    }
}

std::optional<engine::JsonValue> SaveManager::LoadFile(const std::string& fileName) {
    Lock lock(obj_Lock);
    Scan scan = ScanCopies(Store(), fileName, saveFileNumSuffixes[fileName], true, saveCountKey, saveCount);
    olderCopies.erase(fileName);
    if (!scan.kept) {
        if (scan.damaged > 0) {
            dataCrash.Raise();
            engine::Log::Error(fileName + "数据已经崩溃");
        } else {
            engine::Log::Error(fileName + "存档正文不存在  置空");
        }
        return std::nullopt;
    }
    // The first save after start-up overwrites the copy that was read; later saves rotate on.
    saveFileNumSuffixes[fileName] = scan.keptSlot;
    if (scan.damaged > 0) ReportOldDataUsed(fileName);
    if (!scan.older.empty()) olderCopies[fileName] = std::move(scan.older);
    return engine::JsonValue(std::move(*scan.kept));
}

void SaveManager::SaveAllFileName() {
    Lock lock(obj_Lock);
    engine::JsonObject index;
    for (const std::string& name : allFileName) index.Set(name, nullptr);
    index.Set(saveCountKey, ++saveCount);
    SaveFileNumSuffix& slot = saveFileNumSuffixes[allFileNameStr];
    Store().Save(allFileNameStr + SuffixName(slot), engine::ToJson(index));
    slot = SetSaveEnumSuffixNext(slot);
    allFileNameRebuilt = false;
}

void SaveManager::SaveFile(const std::string& fileName) {
    Lock lock(obj_Lock);
    engine::JsonValue* content = allFileMessage.Find(fileName);
    if (!content || !content->isObject()) {
        engine::Log::Error(fileName + " is not a loaded file; nothing written");
        return;
    }
    content->objectPtr()->Set(saveCountKey, ++saveCount);
    SaveFileNumSuffix& slot = saveFileNumSuffixes[fileName];
    Store().Save(fileName + SuffixName(slot), engine::ToJson(*content));
    slot = SetSaveEnumSuffixNext(slot);
}

std::unique_ptr<ISave> SaveManager::CreateSaveMethod(SavingMethod method) {
    std::unique_ptr<ISave> store;
    if (saveMethodFactory)
        store = saveMethodFactory(method);
    else if (method == SavingMethod::FileSaving)
        store = std::make_unique<FileSavingMethod>();
    else
        store = std::make_unique<PlayerPrefsSaveMethod>();
    if (store)
        store->SetStoredListener(
            [](const std::string& file, const std::string& value) { LogStored(file, value, saveCountKey); });
    return store;
}

ISave& SaveManager::Store() {
    assert(saveMethod && "SaveManager::Init comes before every other operation");
    return *saveMethod;
}

SaveFileNumSuffix SaveManager::SetSaveEnumSuffixNext(SaveFileNumSuffix suffix) {
    return static_cast<SaveFileNumSuffix>((static_cast<int>(suffix) + 1) % saveFileNumSuffixLength);
}

}  // namespace splurge
