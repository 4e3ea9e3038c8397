#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace splurge {

// One banknote template: a thin box (sizes in metres) with its body's settings.
struct NoteData {
    engine::Vector3 size{0.31f, 0.006f, 0.154f};
    float mass = 0.5f;  // kg
    float drag = 3;
    float angularDrag = 5;
    float friction = 0.8f;
    int material = 0;  // index into the banknote materials
    int bands = 0;     // paper bands around it (a bundle has one, a brick of bundles two crossing)
};

// The desk toy's scene, read from assets/data/desk.json. Members the file lacks, or gives in the
// wrong form, keep these values (logged), so that the game still starts.
struct DeskData {
    int moneyLayer = 8;      // layer of the banknotes
    int handPlaneLayer = 9;  // layer of the surface the hands glide on; collides with nothing
    uint32_t defaultLayer = 1u << 0 | 1u << 8;
    uint32_t handCheckLayer = 1u << 9;
    uint32_t moneyLayerMask = 1u << 8;
    float shakeStrong = 2;

    engine::Vector3 cameraPosition{0, 3.1f, -2.9f};
    engine::Vector3 cameraLookAt{0, 0, 0.35f};
    float fieldOfView = 60;
    float cameraFitWidth = 6.4f;  // metres across lookAt kept in view on narrow screens

    engine::Vector3 deskSize{5.2f, 0.16f, 3.4f};  // its top lies at y = 0
    float deskFriction = 0.5f;
    float deskColliderDepth = 1;  // the desk's collider reaches this far below its top
    float floorDepth = 1.5f;      // the floor lies this far below the desk top
    std::string deskTexture;      // asset address of the desk's picture; none: plain wood colour

    engine::Vector3 buttonPosition{0, 0, -1.1f};  // on the desk top
    float buttonDiameter = 0.56f;
    float buttonHeight = 0.12f;
    float buttonTravel = 0.07f;  // how far a press pushes the cap down
    std::string buttonTexture;   // the cap's picture, seen from above; none: plain red

    engine::Vector3 killZoneCentre{0, -6.4f, 0};
    engine::Vector3 killZoneSize{400, 10, 400};
    float handPlaneHeight = 0.45f;
    float handPlaneSize = 60;

    engine::Vector3 controller{0, 0.1f, 0};  // the controller's place: the centre of its blasts
    engine::Vector3 creatMoneyPoint{0, 2, 0.1f};
    engine::Vector3 creatMoneyPointForShoot{-1.7f, 1.6f, -0.4f};

    float handSpring = 120;
    float handDamper = 12;

    NoteData money;
    NoteData money100{{0.32f, 0.05f, 0.16f}, 3, 0.3f, 0.5f, 0.5f, 1, 1};
    NoteData money10000{{0.34f, 0.26f, 0.17f}, 8, 0.1f, 0.5f, 0.6f, 2, 2};
    std::vector<std::string> moneyTextures;  // asset addresses, one per banknote material
};

// Reads the desk data; problems are logged and leave the values above in place.
DeskData LoadDeskData(const std::string& assetsDir);

}  // namespace splurge
