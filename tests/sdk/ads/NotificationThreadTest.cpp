/*
 * Checks a thread that runs scheduled work once the caller releases the time it is due. The tests
 * read the recorder straight after Release, without waiting, so they rely on the due work having
 * run by the time it returns. Work runs by due time, then in the order it was scheduled.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "sdk/standin/NotificationThread.h"

namespace sdk {
namespace {

// Notes are written on the delivering thread and read on the test's, hence the lock. The callables
// keep a pointer to the recorder, so each test declares it before the thread and it is destroyed
// after it.
class Recorder {
public:
    std::function<void()> Note(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex_);
            notes_.push_back(what);
            threads_.push_back(std::this_thread::get_id());
        };
    }
    std::vector<std::string> notes() {
        std::lock_guard lock(mutex_);
        return notes_;
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> notes_;
    std::vector<std::thread::id> threads_;
};

TEST(NotificationThread, DeliversOnItsOwnThreadInTimeOrderOnceTheTimeIsReleased) {
    Recorder r;
    NotificationThread thread(true);
    thread.Schedule(2, r.Note("late"));
    thread.Schedule(1, r.Note("early"));
    thread.Schedule(1, r.Note("early, scheduled second"));
    thread.Release(0.5);
    EXPECT_TRUE(r.notes().empty());
    // The bound is inclusive: work due at exactly 1 runs now, while the one due at 2 waits.
    thread.Release(1);
    EXPECT_EQ(r.notes(), (std::vector<std::string>{"early", "early, scheduled second"}));
    thread.Release(5);
    EXPECT_EQ(r.notes().back(), "late");
    for (std::thread::id id : r.threads()) {
        EXPECT_EQ(id, thread.id());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(NotificationThread, WorkScheduledAfterAReleaseWaitsForTheNextOne) {
    Recorder r;
    NotificationThread thread(true);
    thread.Release(3);
    // Due at once, but scheduled while the frame runs: it comes with the next frame's release.
    thread.Schedule(thread.released(), r.Note("now"));
    // Due at 0, so it runs before the work due at 3 although it was scheduled after it.
    thread.Schedule(0, r.Note("past"));
    EXPECT_TRUE(r.notes().empty());
    thread.Release(3);
    EXPECT_EQ(r.notes(), (std::vector<std::string>{"past", "now"}));
}

TEST(NotificationThread, WorkItDeliversMayScheduleMore) {
    Recorder r;
    NotificationThread thread(true);
    // The second note is already due when it is scheduled, yet the running release leaves it
    // alone, so work that keeps scheduling more can't hold up Release for ever.
    thread.Schedule(0, [&] {
        r.Note("first")();
        thread.Schedule(0, r.Note("second"));
    });
    thread.Release(0);
    EXPECT_EQ(r.notes(), std::vector<std::string>{"first"});
    thread.Release(0);
    EXPECT_EQ(r.notes(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace sdk
