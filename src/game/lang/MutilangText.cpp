#include "game/lang/MutilangText.h"

#include "engine/core/CloneMap.h"
#include "game/lang/MutilangManager.h"

namespace splurge {

void MutilangText::Start() {
    Apply();
}

void MutilangText::OnEnable() {
    MutilangManager::OnLanguageChange.Add([this] { Apply(); }, this);
    // Put in as the text is switched on, so a panel shown mid-frame never shows its key for a frame.
    if (!applied || appliedVersion != MutilangManager::languageVersion) Apply();
}

void MutilangText::OnDisable() {
    MutilangManager::OnLanguageChange.RemoveOwner(this);
}

void MutilangText::Apply() {
    if (!Text) return;
    Text->SetText(args.empty() ? MutilangManager::GetMuti(Key) : MutilangManager::GetMuti(Key, {args}));
    applied = true;
    appliedVersion = MutilangManager::languageVersion;
}

void MutilangText::OnCloned(const engine::CloneMap& map) {
    map.Remap(Text);
}

}  // namespace splurge
