#include "game/scene/DeskData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "engine/text/Format.h"

namespace splurge {
namespace {

// Reads members of one object into values that keep their defaults when a member is absent or bad;
// each bad member is logged with its path.
class Reader {
public:
    Reader(const engine::JsonValue* object, std::string path) : object_(object), path_(std::move(path)) {
        if (object_ && !object_->isObject()) {
            Bad("", "an object");
            object_ = nullptr;
        }
    }

    Reader Child(const char* name) const { return {Find(name), path_ + name + "."}; }

    void Number(const char* name, float& out, float min, float max) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        const double d = v->asDouble();
        if (!v->isNumber() || !(d >= min && d <= max))
            return Bad(name, "a number from " + engine::ToString(min) + " to " + engine::ToString(max));
        out = static_cast<float>(d);
    }
    void Integer(const char* name, int& out, int min, int max) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        if (!v->isInt32() || v->asInt32() < min || v->asInt32() > max)
            return Bad(name, "a whole number from " + engine::ToString(min) + " to " + engine::ToString(max));
        out = v->asInt32();
    }
    void Vector(const char* name, engine::Vector3& out, float limit) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        const engine::JsonArray* a = v->arrayPtr();
        bool ok = a && a->size() == 3;
        for (std::size_t i = 0; ok && i < 3; ++i)
            ok = (*a)[i].isNumber() && std::fabs((*a)[i].asDouble()) <= limit;
        if (!ok) return Bad(name, "three numbers within ±" + engine::ToString(limit));
        out = {static_cast<float>((*a)[0].asDouble()), static_cast<float>((*a)[1].asDouble()),
               static_cast<float>((*a)[2].asDouble())};
    }
    void Size(const char* name, engine::Vector3& out, float limit) const {
        engine::Vector3 v = out;
        Vector(name, v, limit);
        if (v.x > 0 && v.y > 0 && v.z > 0)
            out = v;
        else
            Bad(name, "three sizes above 0");
    }
    // A layer mask written as its list of layers.
    void Layers(const char* name, uint32_t& out) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        const engine::JsonArray* a = v->arrayPtr();
        uint32_t mask = 0;
        bool ok = a != nullptr;
        for (std::size_t i = 0; ok && i < a->size(); ++i) {
            ok = (*a)[i].isInt32() && (*a)[i].asInt32() >= 0 && (*a)[i].asInt32() < 32;
            if (ok) mask |= 1u << (*a)[i].asInt32();
        }
        if (!ok) return Bad(name, "a list of layers from 0 to 31");
        out = mask;
    }
    void String(const char* name, std::string& out) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        if (!v->isString()) return Bad(name, "a string");
        out = v->asString();
    }
    void Strings(const char* name, std::vector<std::string>& out) const {
        const engine::JsonValue* v = Find(name);
        if (!v) return;
        const engine::JsonArray* a = v->arrayPtr();
        std::vector<std::string> list;
        for (std::size_t i = 0; a && i < a->size(); ++i) {
            if (!(*a)[i].isString()) return Bad(name, "a list of strings");
            list.push_back((*a)[i].asString());
        }
        if (!a) return Bad(name, "a list of strings");
        out = std::move(list);
    }

private:
    const engine::JsonValue* Find(const char* name) const {
        return object_ ? object_->asObject().Find(name) : nullptr;
    }
    void Bad(const std::string& name, const std::string& want) const {
        engine::Log::Error("desk.json: " + path_ + name + " must be " + want + "; the default is kept");
    }

    const engine::JsonValue* object_;
    std::string path_;
};

constexpr float kFar = 10000;  // metres: no position or size of the scene reaches this

void ReadNote(const Reader& r, NoteData& note) {
    r.Size("size", note.size, 10);
    r.Number("mass", note.mass, 0.001f, 1000);
    r.Number("drag", note.drag, 0, 100);
    r.Number("angularDrag", note.angularDrag, 0, 100);
    r.Number("friction", note.friction, 0, 10);
    r.Integer("material", note.material, 0, 15);
}

}  // namespace

DeskData LoadDeskData(const std::string& assetsDir) {
    DeskData d;
    const std::string path = assetsDir + "/data/desk.json";
    auto text = engine::ReadWholeFile(path);
    if (!text) {
        engine::Log::Error(text.error());
        return d;
    }
    auto json = engine::ParseJson(*text);
    if (!json) {
        engine::Log::Error(path + ": " + json.error());
        return d;
    }
    const Reader r(&*json, "");
    const Reader layers = r.Child("layers");
    layers.Integer("money", d.moneyLayer, 0, 31);
    layers.Integer("handPlane", d.handPlaneLayer, 0, 31);
    r.Layers("defaultLayer", d.defaultLayer);
    r.Layers("handCheckLayer", d.handCheckLayer);
    r.Layers("moneyLayer", d.moneyLayerMask);
    r.Number("shakeStrong", d.shakeStrong, 0, 100);

    const Reader camera = r.Child("camera");
    camera.Vector("position", d.cameraPosition, kFar);
    camera.Vector("lookAt", d.cameraLookAt, kFar);
    camera.Number("fieldOfView", d.fieldOfView, 1, 179);

    const Reader desk = r.Child("desk");
    desk.Size("size", d.deskSize, 100);
    desk.Number("friction", d.deskFriction, 0, 10);
    desk.Number("floorDepth", d.floorDepth, 0.1f, 100);
    desk.Number("colliderDepth", d.deskColliderDepth, 0.01f, 100);
    desk.String("texture", d.deskTexture);

    const Reader button = r.Child("button");
    button.Vector("position", d.buttonPosition, kFar);
    button.Number("diameter", d.buttonDiameter, 0.01f, 10);
    button.Number("height", d.buttonHeight, 0.01f, 10);
    button.Number("travel", d.buttonTravel, 0, 10);
    button.String("texture", d.buttonTexture);

    const Reader kill = r.Child("killZone");
    kill.Vector("centre", d.killZoneCentre, kFar);
    kill.Size("size", d.killZoneSize, kFar);
    const Reader plane = r.Child("handPlane");
    plane.Number("height", d.handPlaneHeight, -100, 100);
    plane.Number("size", d.handPlaneSize, 0.1f, kFar);

    r.Vector("controller", d.controller, kFar);
    r.Vector("creatMoneyPoint", d.creatMoneyPoint, kFar);
    r.Vector("creatMoneyPointForShoot", d.creatMoneyPointForShoot, kFar);

    const Reader hand = r.Child("hand");
    hand.Number("spring", d.handSpring, 0, 1e6f);
    hand.Number("damper", d.handDamper, 0, 1e6f);

    const Reader notes = r.Child("notes");
    ReadNote(notes.Child("money"), d.money);
    ReadNote(notes.Child("money100"), d.money100);
    ReadNote(notes.Child("money10000"), d.money10000);
    r.Strings("moneyTextures", d.moneyTextures);
    return d;
}

}  // namespace splurge
