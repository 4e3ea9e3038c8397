#include "game/lang/MutilangText.h"

#include "engine/core/CloneMap.h"
#include "game/lang/MutilangManager.h"

namespace splurge {

void MutilangText::Start() {
    Apply();
}

void MutilangText::OnEnable() {
    lang_->OnLanguageChange.Add([this] { Apply(); }, this);
    // Put in as the text is switched on, so a panel shown mid-frame never shows its key for a frame.
    if (!applied || appliedVersion != lang_->languageVersion) Apply();
}

void MutilangText::OnDisable() {
    lang_->OnLanguageChange.RemoveOwner(this);
}

void MutilangText::Apply() {
    if (!Text) return;
    Text->SetText(args.empty() ? lang_->GetMuti(Key) : lang_->GetMuti(Key, {args}));
    applied = true;
    appliedVersion = lang_->languageVersion;
}

}  // namespace splurge
