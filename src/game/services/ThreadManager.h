#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace splurge {

class GameContext;

// Runs on the main thread the functions posted from any thread: each frame's update runs every
// posted function in posting order, also those posted while it runs. The first function that
// throws ends the pass: the rest of the list is dropped, the failure is logged (as an exception,
// then its trace as an error), shown to the player as a short trace in a text tip and sent to
// analytics as the event "error2".
class ThreadManager final : public engine::ComponentT<ThreadManager> {
public:
    explicit ThreadManager(GameContext& context) : context_(&context) {}
    ThreadManager(const ThreadManager& other) : ComponentT(other), context_(other.context_) {}

    // From any thread.
    void Do(std::function<void()> function);

    // The trace shortened for the player: the dispatcher's own frames and then the characters and
    // words listed in kRemovals taken out, one after another.
    static std::string ShortTrace(std::string trace);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    std::size_t pendingCount();

private:
    // `trace`: the dispatcher's thread where it caught the failure.
    void Fail(const std::string& what, const std::string& trace);

    GameContext* context_;
    std::mutex lock_;  // guards functionList
    std::vector<std::function<void()>> functionList;
};

}  // namespace splurge
