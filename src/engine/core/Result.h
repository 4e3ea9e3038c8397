/*
 * Carries the outcome of an operation that can fail, with a value (Result) or without one
 * (Status). Callers test ok() or the bool conversion first, because the value accessors
 * dereference the optional unchecked.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value or an error text. Recoverable failures come back as values, never as exceptions.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result Failure(std::string error) {
        // The empty value_ is what marks the failure, so an empty error text still counts as one.
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    // Chosen for a temporary or moved Result: the value can be moved out instead of copied.
    T&& value() && { return std::move(*value_); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

// Success or an error text.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status Failure(std::string error) {
        Status s;
        s.failed_ = true;
        s.error_ = std::move(error);
        return s;
    }
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    // Kept apart from the text, so a failure with an empty text is still a failure.
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
