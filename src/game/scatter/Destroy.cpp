/*
 * Destroys tagged objects that enter the trigger; Money::OnDestroy then unlinks a note from its
 * hand and controller.
 */
#include "game/scatter/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace splurge {

void Destroy::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Money")) object.scene().Destroy(object);
}

}  // namespace splurge
