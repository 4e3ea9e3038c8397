#include "game/lang/MutilangText.h"

#include "engine/core/CloneMap.h"
#include "game/lang/MutilangManager.h"

namespace splurge {

void MutilangText::Start() {
    if (!Text) return;
    Text->SetText(args.empty() ? MutilangManager::GetMuti(Key) : MutilangManager::GetMuti(Key, {args}));
}

void MutilangText::OnCloned(const engine::CloneMap& map) {
    map.Remap(Text);
}

}  // namespace splurge
