#include "game/services/ThreadManager.h"

#include <any>
#include <exception>

#include "engine/core/Log.h"
#include "game/context/GameContext.h"
#include "game/services/StatisticalSdkManager.h"
#include "game/ui/UIManager.h"

namespace splurge {
namespace {

// Removed one after another, each wherever it occurs (inside names too): first the frames of the
// dispatcher's own machinery as this platform's traces name them, then single characters and words.
const char* const kRemovals[] = {"std::function<void ()>::operator()() const",
                                 "splurge::ThreadManager::Update()",
                                 "x",
                                 "0",
                                 "()",
                                 "[",
                                 "]",
                                 ":",
                                 "in",
                                 "at",
                                 "<",
                                 ">"};

void RemoveAll(std::string& s, const std::string& part) {
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at))
        s.erase(at, part.size());
}

}  // namespace

std::string ThreadManager::ShortTrace(std::string trace) {
    for (const char* part : kRemovals) RemoveAll(trace, part);
    return trace;
}

void ThreadManager::Awake() {
    context_->dispatcher.store(this);
}

void ThreadManager::OnDestroy() {
    ThreadManager* self = this;
    context_->dispatcher.compare_exchange_strong(self, nullptr);
}

void ThreadManager::Do(std::function<void()> function) {
    std::lock_guard lock(lock_);
    functionList.push_back(std::move(function));
}

std::size_t ThreadManager::pendingCount() {
    std::lock_guard lock(lock_);
    return functionList.size();
}

void ThreadManager::Update() {
    for (std::size_t i = 0;; ++i) {
        std::function<void()> function;
        {
            // The length is read again for every entry, so that functions posted meanwhile run in
            // this pass; the last check and the emptying happen under one hold.
            std::lock_guard lock(lock_);
            if (i >= functionList.size()) {
                functionList.clear();
                return;
            }
            function = std::move(functionList[i]);
        }
        if (!function) continue;
        try {
            function();
        } catch (const std::exception& e) {
            return Fail(e.what(), engine::Log::StackTrace());
        } catch (...) {
            return Fail("an exception of an unknown type", engine::Log::StackTrace());
        }
    }
}

void ThreadManager::Fail(const std::string& what, const std::string& trace) {
    {
        std::lock_guard lock(lock_);
        functionList.clear();
    }
    engine::Log::Exception(what, trace);
    engine::Log::Error(trace);
    const std::string shortText = ShortTrace(trace);
    if (UIManager* ui = context_->uiManager.get())
        ui->ShowUIPanel("TextTipPanel", nullptr, {std::any(shortText)});
    context_->analytics->OnEvent({"error2", shortText});
}

}  // namespace splurge
