/*
 * Loads the shooting mode's settings from data/shoot.json into a ShootData that is usable even
 * when the file is not. LoadShootData walks the JSON through DataReader children, handing each
 * field over with its permitted range, while Curve, Colour and ReadEnemy cover the compound
 * values. Errors in reading or parsing are logged, not returned. Both ways out pass through
 * FillMissing, which supplies the lists and curves that are still empty.
 */
#include "game/scene/ShootData.h"

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"
#include "game/scene/DataReader.h"

namespace splurge {
namespace {

// The same bound is passed for all four columns, so it limits times and tangents as well as
// values.
constexpr float kCurveLimit = 1e6f;

// A curve written as rows of [time, value, inTangent, outTangent].
void Curve(const DataReader& r, const char* name, engine::AnimationCurve& out) {
    std::vector<std::vector<float>> rows;
    r.Rows(name, rows, 4, kCurveLimit);
    // Without rows the caller's curve stays as it was, which lets FillMissing recognise it by its
    // empty key list.
    if (rows.empty()) return;
    std::vector<engine::CurveKey> keys;
    // The row order is the key order: [0, 3, 0, 0] is a key at time 0 with value 3 and flat
    // tangents. Indexing up to 3 relies on the width of 4 requested from Rows.
    for (const auto& row : rows) keys.push_back({row[0], row[1], row[2], row[3]});
    out = engine::AnimationCurve(std::move(keys));
}

void Colour(const DataReader& r, const char* name, engine::Color& out) {
    // The current colour is the starting value handed to the reader, so the defaults of the target
    // matter.
    engine::Vector3 rgb{out.r, out.g, out.b};
    r.Vector(name, rgb, 1);
    // Alpha is set to 1 whatever it was before; the data holds only three components.
    out = {rgb.x, rgb.y, rgb.z, 1};
}

EnemyKindData ReadEnemy(const DataReader& r) {
    // Starts from the defaults of EnemyKindData, which FillMissing also uses for its single
    // fallback kind.
    EnemyKindData e;
    r.String("name", e.name);
    r.Integer("defaultHp", e.defaultHp, 1, 1000000);
    r.Number("speed", e.speed, 0.01f, 100);
    r.Integer("diffcult", e.diffcult, 0, 99);
    r.Number("spawnPostionAddtive", e.spawnPostionAddtive, -kFar, kFar);
    r.Number("size", e.size, 0.1f, 10);
    Colour(r, "skin", e.skin);
    Colour(r, "shirt", e.shirt);
    Colour(r, "trousers", e.trousers);
    r.Number("walkCycle", e.walkCycle, 0.1f, 10);
    return e;
}

// What keeps the mode playable without its lists: one kind in one tier, steady spawns, one offer.
void FillMissing(ShootData& d) {
    // Each list or curve is tested on its own, so a file that lacks only its enemies keeps
    // everything else it defines.
    if (d.enemies.empty()) d.enemies.push_back({});
    if (d.diffcultCurves.empty()) d.diffcultCurves.emplace_back(std::vector<engine::CurveKey>{{0, 1, 0, 0}});
    // One flat key gives a constant: a spawn rate of 3, and below it tier 0 and a health scale of
    // 1 at any input.
    if (d.spawnEnemyRate.keys().empty()) d.spawnEnemyRate = engine::AnimationCurve({{0, 3, 0, 0}});
    if (d.timeToDiffcult.keys().empty()) d.timeToDiffcult = engine::AnimationCurve({{0, 0, 0, 0}});
    if (d.diffcultToEnemyHpScale.keys().empty())
        d.diffcultToEnemyHpScale = engine::AnimationCurve({{0, 1, 0, 0}});
    if (d.expConfigs.empty()) d.expConfigs.push_back({0, 5});
    if (d.levelUpConfigs.empty())
        d.levelUpConfigs.push_back({"弹夹容量+5", "maxBullet+5", 5, 1, 0, std::nullopt});
}

}  // namespace

ShootData LoadShootData(const std::string& assetsDir) {
    ShootData d;
    const std::string path = assetsDir + "/data/shoot.json";
    auto text = engine::ReadWholeFile(path);
    // A failed read is turned into a failed parse result, so the single check below covers both
    // cases.
    auto json = text ? engine::ParseJson(*text) : engine::Result<engine::JsonValue>::Failure(text.error());
    if (!json) {
        // A parse error gets the path in front; a read error is logged as it came.
        engine::Log::Error(text ? path + ": " + json.error() : text.error());
        FillMissing(d);
        return d;
    }
    // The readers work on a pointer into json, so json has to stay alive until the last of them is
    // done.
    const DataReader r(&*json, "shoot.json", "");
    const DataReader layers = r.Child("layers");
    layers.Integer("enemy", d.enemyLayer, 0, 31);
    layers.Integer("bullet", d.bulletLayer, 0, 31);
    layers.Integer("boom", d.boomLayer, 0, 31);

    const DataReader field = r.Child("field");
    field.Vector("creatPointMin", d.creatPointMin, kFar);
    field.Vector("creatPointMax", d.creatPointMax, kFar);
    field.Vector("diePoint", d.diePoint, kFar);
    field.Number("width", d.fieldWidth, 1, kFar);
    field.Number("length", d.fieldLength, 1, kFar);

    const DataReader camera = r.Child("camera");
    camera.Vector("offset", d.cameraOffset, kFar);
    camera.Vector("turn", d.cameraTurn, 360);

    const DataReader gun = r.Child("gun");
    gun.Vector("pivot", d.gunPivot, kFar);
    gun.Vector("muzzle", d.muzzle, kFar);
    gun.Vector("loadCentre", d.loadCentre, kFar);
    gun.Size("loadSize", d.loadSize, 100);
    gun.Vector("indicator", d.indicator, kFar);

    r.Child("bullet").Number("radius", d.bulletRadius, 0.01f, 10);
    const DataReader boom = r.Child("boom");
    boom.Number("radius", d.boomRadius, 0.01f, 100);
    boom.Number("scale", d.boomScale, 0.01f, 100);

    const DataReader curves = r.Child("curves");
    for (const DataReader& tier : curves.Objects("diffcultCurves")) {
        engine::AnimationCurve curve;
        Curve(tier, "keys", curve);
        // A tier whose keys are absent still adds its empty curve, so the tiers after it keep
        // their positions in the list.
        d.diffcultCurves.push_back(std::move(curve));
    }
    Curve(curves, "spawnEnemyRate", d.spawnEnemyRate);
    Curve(curves, "timeToDiffcult", d.timeToDiffcult);
    Curve(curves, "diffcultToEnemyHpScale", d.diffcultToEnemyHpScale);

    for (const DataReader& e : r.Objects("enemies"))
        if (e.present()) d.enemies.push_back(ReadEnemy(e));
    for (const DataReader& row : r.Objects("expConfigs")) {
        ExpConfig c;
        row.Integer("startLevel", c.startLevel, 0, 1000000);
        row.Integer("exp", c.exp, 1, 1000000);
        // The reads above run on a temporary, and only a row that is present gets stored.
        if (row.present()) d.expConfigs.push_back(c);
    }
    for (const DataReader& o : r.Objects("levelUpConfigs")) {
        LevelUpConfig offer;
        o.String("desc", offer.desc);
        o.String("valueChange", offer.valueChange);
        o.Integer("maxCount", offer.maxCount, 0, 1000000);
        o.Integer("unlockLevel", offer.unlockLevel, 0, 1000000);
        if (o.present()) d.levelUpConfigs.push_back(std::move(offer));
    }
    // Has to come after all reading: run earlier, it would find the lists empty and put its
    // fallbacks in front of the file's own entries.
    FillMissing(d);
    return d;
}

}  // namespace splurge
