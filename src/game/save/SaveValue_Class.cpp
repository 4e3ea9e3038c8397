/*
 * Carries out one save: it puts a value into the manager's in-memory file table, then has the
 * manager write that whole file. Construction runs the save at once, and the object also owns an
 * optional background thread that its destruction settles. Table access happens under the
 * manager's lock.
 */
#include "game/save/SaveValue_Class.h"

#include <algorithm>
#include <cassert>
#include <mutex>

#include "game/save/SaveManager.h"

namespace splurge {

SaveValue_Class::SaveValue_Class(SaveManager& manager, std::string file, std::string key,
                                 engine::JsonValue value)
    : file(std::move(file)), key(std::move(key)), value(std::move(value)), manager_(manager) {
    SaveValue();
}

SaveValue_Class::~SaveValue_Class() {
    SetThread(std::thread());
}

void SaveValue_Class::SaveValue() {
    std::scoped_lock lock(manager_.obj_Lock);
    if (engine::JsonValue* content = manager_.allFileMessage.Find(file)) {
        assert(content->isObject() && "only objects enter the file table");
        content->objectPtr()->Set(key, value);
    } else {
        engine::JsonObject created;
        created.Set(key, value);
        manager_.allFileMessage.Set(file, std::move(created));
        // A file listed by the index but never stored is created afresh, without a second entry.
        if (std::find(manager_.allFileName.begin(), manager_.allFileName.end(), file) ==
            manager_.allFileName.end())
            manager_.allFileName.push_back(file);
        // The index is written before the new file's first copy, so that name is already listed
        // when its content is stored.
        manager_.SaveAllFileName();
        manager_.saveFileNumSuffixes[file] = SaveFileNumSuffix::_First;
    }
    // A rebuilt index is stored again, so that the next start reads it.
    if (manager_.allFileNameRebuilt) manager_.SaveAllFileName();
    manager_.SaveFile(file);
}

void SaveValue_Class::SaveValue_Sync() {
    SaveValue();
}

void SaveValue_Class::SaveValue_Async() {
    // SaveValue locks again on the same thread, which works only because the mutex is recursive.
    std::scoped_lock lock(manager_.obj_Lock);
    SaveValue();
}

void SaveValue_Class::SetThread(std::thread thread) {
    if (thread_.joinable()) {
        // A thread cannot join itself, so it is detached when the call comes from that very
        // thread.
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach();
        else
            thread_.join();
    }
    // Move-assigning over a joinable std::thread terminates the program, hence the join or detach
    // first.
    thread_ = std::move(thread);
}

}  // namespace splurge
