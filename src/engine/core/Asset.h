#pragma once

#include <string>
#include <utility>

namespace engine {

// Common base of loadable assets: every asset has a name (by default its file name without the
// extension). Assets are shared through std::shared_ptr and used on the main thread.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Asset() = default;
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    Asset(Asset&&) = default;
    Asset& operator=(Asset&&) = default;

private:
    std::string name_;
};

}  // namespace engine
