#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/CurrentInstance.h"

namespace sdk {

// An object of the Java side, opaque to the native side.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};

// A boxed argument of a Java call: null, a string, an int, a bool, a float or a Java object.
using JavaValue =
    std::variant<std::monostate, std::string, int32_t, bool, float, std::shared_ptr<JavaObject>>;

// A Java class as the engine's Java bridge reaches it: its static fields and methods.
class JavaClass {
public:
    virtual ~JavaClass() = default;
    // Null when the class has no such object field.
    virtual std::shared_ptr<JavaObject> GetStaticObject(const std::string& field) = 0;
    virtual void CallStatic(const std::string& method, const std::vector<JavaValue>& args) = 0;
    virtual std::string CallStaticString(const std::string& method, const std::vector<JavaValue>& args) = 0;
};

// The engine's bridge to the Java side of the platform (Android's Java classes; a desktop stand-in
// elsewhere).
class JavaBridge : public engine::CurrentInstance<JavaBridge> {
public:
    // The engine's player class, whose static field "currentActivity" is the running activity.
    static constexpr const char* kPlayerClass = "com.splurge.engine.Player";

    virtual ~JavaBridge() = default;
    // Null when there is no such class.
    virtual std::shared_ptr<JavaClass> FindClass(const std::string& name) = 0;
};

}  // namespace sdk
