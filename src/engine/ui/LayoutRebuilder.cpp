#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

LayoutGroup* EnabledGroup(const GameObject& g) {
    auto* group = g.GetComponent<LayoutGroup>();
    return group && group->enabled() ? group : nullptr;
}

// Pre-order: every group comes before the groups below it. Inactive subtrees are not laid out.
void CollectGroups(GameObject& g, std::vector<LayoutGroup*>& out) {
    if (!g.activeSelf()) return;
    if (LayoutGroup* group = EnabledGroup(g)) out.push_back(group);
    for (auto& child : g.children()) CollectGroups(*child, out);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // A rebuild calls no code outside the layout, so one buffer serves every rebuild.
    static std::vector<LayoutGroup*> groups;
    groups.clear();
    CollectGroups(root.gameObject(), groups);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->CalculateAndFit();
    for (LayoutGroup* group : groups) group->ArrangeChildren();
}

Vector2 LayoutRebuilder::PreferredSize(const GameObject& element) {
    if (const LayoutGroup* group = EnabledGroup(element)) return group->preferredSize();
    if (const Text* text = element.GetComponent<Text>(); text && text->enabled())
        return text->preferredSize();
    if (const RectTransform* rt = element.GetComponent<RectTransform>()) return rt->rect().size();
    return {};
}

}  // namespace engine
