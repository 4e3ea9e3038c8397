/*
 * Turns data/desk.json under the assets folder into a DeskData. The struct starts with its
 * built-in values, and a read overwrites a field only when the file gives an acceptable one. A
 * file that cannot be read or parsed is logged and yields the built-in values whole, so callers
 * have no error to check.
 */
#include "game/scene/DeskData.h"

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "game/scene/DataReader.h"

namespace splurge {
namespace {

// The limits match what BuildNote does with them: material is cast to an unsigned index, so it
// must not be negative, and is capped there to the materials that exist; bands stops at 2, the
// number of strips that can be built.
void ReadNote(const DataReader& r, NoteData& note) {
    r.Size("size", note.size, 10);
    r.Number("mass", note.mass, 0.001f, 1000);
    r.Number("drag", note.drag, 0, 100);
    r.Number("angularDrag", note.angularDrag, 0, 100);
    r.Number("friction", note.friction, 0, 10);
    r.Integer("material", note.material, 0, 15);
    r.Integer("bands", note.bands, 0, 2);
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
    // The readers point into json, which lives until the function returns. A missing section gives
    // a Child without an object, whose reads silently keep the defaults.
    const DataReader r(&*json, "desk.json", "");
    const DataReader layers = r.Child("layers");
    layers.Integer("money", d.moneyLayer, 0, 31);
    layers.Integer("handPlane", d.handPlaneLayer, 0, 31);
    r.Layers("defaultLayer", d.defaultLayer);
    r.Layers("handCheckLayer", d.handCheckLayer);
    // This moneyLayer is a mask, written as the list [8] for 1 << 8, while layers.money above is
    // the plain index 8. The two are read independently.
    r.Layers("moneyLayer", d.moneyLayerMask);
    r.Number("shakeStrong", d.shakeStrong, 0, 100);

    const DataReader camera = r.Child("camera");
    camera.Vector("position", d.cameraPosition, kFar);
    camera.Vector("lookAt", d.cameraLookAt, kFar);
    camera.Number("fieldOfView", d.fieldOfView, 1, 179);
    camera.Number("fitWidth", d.cameraFitWidth, 0.1f, 1000);

    const DataReader desk = r.Child("desk");
    desk.Size("size", d.deskSize, 100);
    desk.Number("friction", d.deskFriction, 0, 10);
    desk.Number("floorDepth", d.floorDepth, 0.1f, 100);
    desk.Number("colliderDepth", d.deskColliderDepth, 0.01f, 100);
    desk.String("texture", d.deskTexture);

    const DataReader button = r.Child("button");
    button.Vector("position", d.buttonPosition, kFar);
    button.Number("diameter", d.buttonDiameter, 0.01f, 10);
    button.Number("height", d.buttonHeight, 0.01f, 10);
    button.Number("travel", d.buttonTravel, 0, 10);
    button.String("texture", d.buttonTexture);

    const DataReader kill = r.Child("killZone");
    kill.Vector("centre", d.killZoneCentre, kFar);
    kill.Size("size", d.killZoneSize, kFar);
    const DataReader plane = r.Child("handPlane");
    plane.Number("height", d.handPlaneHeight, -100, 100);
    plane.Number("size", d.handPlaneSize, 0.1f, kFar);

    r.Vector("controller", d.controller, kFar);
    r.Vector("creatMoneyPoint", d.creatMoneyPoint, kFar);
    r.Vector("creatMoneyPointForShoot", d.creatMoneyPointForShoot, kFar);

    const DataReader hand = r.Child("hand");
    hand.Number("spring", d.handSpring, 0, 1e6f);
    hand.Number("damper", d.handDamper, 0, 1e6f);

    const DataReader notes = r.Child("notes");
    ReadNote(notes.Child("money"), d.money);
    ReadNote(notes.Child("money100"), d.money100);
    ReadNote(notes.Child("money10000"), d.money10000);
    r.Strings("moneyTextures", d.moneyTextures);
    return d;
}

}  // namespace splurge
