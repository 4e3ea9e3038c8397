/*
 * Subscribes to the language manager while enabled and, at each refresh, switches scene objects on
 * or off by comparing their language with the current id.
 */
#include "game/lang/MultilangGameObject.h"

#include "engine/core/CloneMap.h"
#include "game/lang/MutilangManager.h"

namespace splurge {

void MultilangGameObject::OnEnable() {
    lang_->OnLanguageChange.Add([this] { Refresh(); }, this);
    Refresh();
}

void MultilangGameObject::OnDisable() {
    lang_->OnLanguageChange.RemoveOwner(this);
}

void MultilangGameObject::Refresh() {
    const std::string language = lang_->LanguageId();
    bool matched = false;
    for (const MultilangGameObjectItem& item : mutilangGameObjectItems) {
        const bool current = item.language == language;
        matched = matched || current;
        if (item.obj) item.obj->SetActive(current);
    }
    // An item whose obj is empty still counts as a match and keeps `other` hidden.
    if (other) other->SetActive(!matched);
}

}  // namespace splurge
