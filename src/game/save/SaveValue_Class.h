#pragma once

#include <string>
#include <thread>

#include "engine/json/JsonValue.h"

namespace splurge {

class SaveManager;

// One save request of SaveManager::Save: sets member `key` of `file` to `value` and writes the file.
// The constructor saves at once on the calling thread.
class SaveValue_Class {
public:
    SaveValue_Class(SaveManager& manager, std::string file, std::string key, engine::JsonValue value);
    // Waits for a background save still running in `thread`.
    ~SaveValue_Class();
    SaveValue_Class(const SaveValue_Class&) = delete;
    SaveValue_Class& operator=(const SaveValue_Class&) = delete;

    std::string file;
    std::string key;
    engine::JsonValue value;

    // The save itself, under the manager's obj_Lock.
    void SaveValue();
    void SaveValue_Sync();
    // Body for a background thread kept in `thread`; holds the manager's obj_Lock for the whole save.
    // Only a back-end that may be called off the main thread (not the preference store) suits it.
    void SaveValue_Async();

    std::thread& thread() { return thread_; }
    void SetThread(std::thread thread);

private:
    SaveManager& manager_;
    std::thread thread_;
};

}  // namespace splurge
