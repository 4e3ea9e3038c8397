#pragma once

#include <cassert>

namespace engine {

// The one live instance of an engine service. Its owner (the engine) installs it for its own
// lifetime, so that services reach each other without depending on the object that owns them.
template <class T>
class CurrentInstance {
public:
    static T& Current() {
        assert(instance_ && "no current instance");
        return *instance_;
    }
    static bool HasCurrent() { return instance_ != nullptr; }
    static void SetCurrent(T* instance) { instance_ = instance; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
