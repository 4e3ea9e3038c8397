/*
 * Turns each frame's pointer, touch and keyboard state into calls on handlers and selectables, and
 * answers which control a screen point would press. One walk of the canvases builds the draw list,
 * and hit-testing reads that list from its end, so the object painted on top is the one that takes
 * the pointer. ProcessInput puts each pointer through Step, which refreshes the cached hit before
 * it runs hover, press, release and drag; the keyboard comes after, so it sees the selection the
 * pointers left. The draw list and the root canvas list are shared buffers refilled by each call,
 * so no result may be held across another query.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayoutVersion.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// A disabled handler does not count, so the search in NearestHandler goes on past it to the
// parents.
template <class H>
bool HasHandler(const GameObject& g) {
    for (auto& c : g.components())
        if (c->isActiveAndEnabled() && ComponentCast<H>(c.get())) return true;
    return false;
}

// The nearest object, from `start` up through its parents, with an active handler of type H.
template <class H>
GameObject* NearestHandler(GameObject* start) {
    // A null start gives null, so the result of a raycast that hit nothing can be passed in
    // unchecked.
    for (GameObject* g = start; g; g = g->parent())
        if (HasHandler<H>(*g)) return g;
    return nullptr;
}

// Calls `method` on every active handler of type H on `target`.
template <class H>
void Execute(GameObject* target, const PointerEventData& p, void (H::*method)(const PointerEventData&)) {
    if (!target) return;
    // Collected first, since a handler may add components; an object has seldom more than one.
    constexpr std::size_t kKept = 4;
    // The first four handlers stay on the stack and only a fifth allocates: with six, `kept` holds
    // the first four and `more` the other two, so they are still called in component order.
    std::array<H*, kKept> kept{};
    std::vector<H*> more;
    std::size_t count = 0;
    for (auto& c : target->components())
        if (c->isActiveAndEnabled())
            if (auto* h = ComponentCast<H>(c.get())) {
                if (count < kKept)
                    kept[count] = h;
                else
                    more.push_back(h);
                ++count;
            }
    // `count` also includes the handlers in `more`, so it is capped here to keep the loop inside
    // `kept`.
    for (std::size_t i = 0; i < std::min(count, kKept); ++i) (kept[i]->*method)(p);
    for (H* h : more) (h->*method)(p);
}

// `rect` has a meaning only while `on` is set; a default Clip limits nothing.
struct Clip {
    bool on = false;
    Rect rect;
};

// Rectangles that do not overlap give one of zero size, never a negative one: for x ranges 0 to 10
// and 20 to 30, x0 is 20 and x1 is max(20, 10) = 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax())),
                y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return Rect::MinMax(x0, y0, x1, y1);
}

// The alpha, the blocking flag and the clip are passed by value, so what a group or scroll view
// changes here reaches its own subtree and not its siblings. An inactive object ends the walk for
// all that is below it.
void CollectDrawn(GameObject& g, const RectTransform::Frame& frame, float alpha, bool blocks, Clip clip,
                  std::vector<UISystem::DrawItem>& out) {
    if (!g.activeInHierarchy()) return;
    Graphic* graphic = nullptr;
    // Kept apart from `clip` because a scroll view's own graphic is limited by the outer views
    // only; its viewport applies from the children down.
    Clip childClip = clip;
    // All components are looked at before the graphic is stored, so a canvas group counts even
    // when it comes after the graphic. Alphas multiply: a group of 0.5 inside another of 0.5 draws
    // at 0.25.
    for (auto& c : g.components()) {
        if (!c->enabled()) continue;
        if (auto* group = ComponentCast<const CanvasGroup>(c.get())) {
            alpha *= group->alpha();
            blocks = blocks && group->blocksRaycasts();
        } else if (auto* scroll = ComponentCast<const ScrollRect>(c.get())) {
            // What lies inside a scroll view shows only through its viewport.
            const Rect view = scroll->viewport().screenRect();
            childClip = {true, clip.on ? Intersect(clip.rect, view) : view};
        } else if (!graphic) {
            // An object adds one item at most, for the first enabled graphic among its components.
            graphic = ComponentCast<Graphic>(c.get());
        }
    }
    if (graphic) out.push_back({graphic, frame.ScreenRect(), alpha, blocks, clip.on, clip.rect});
    for (auto& child : g.children())
        CollectDrawn(*child, RectTransform::ChildFrame(frame, *child), alpha, blocks, childClip, out);
}

// Whether `g` is `leaf` or one of its parents.
bool InChain(const GameObject* leaf, const GameObject* g) {
    // A null leaf has no chain and gives false, which makes UpdateHover go right up to the root
    // when the pointer comes from nothing or leaves to nothing.
    for (const GameObject* a = leaf; a; a = a->parent())
        if (a == g) return true;
    return false;
}

Vector2 ScreenSize() {
    if (!Screen::HasCurrent()) return {};
    return {static_cast<float>(Screen::Current().width()), static_cast<float>(Screen::Current().height())};
}

// How far one press of an arrow key moves a focused slider.
constexpr float kSliderStep = 0.1f;

// Mode None keeps a control out of the keyboard's order only; a pointer can still reach it.
bool TakesFocus(const Selectable& s) {
    return s.navigation().mode != Navigation::Mode::None;
}

std::string Named(const GameObject& g) {
    return "'" + g.name() + "'";
}

// The hit object as a player would tell it: its name, the control it belongs to and the part of
// the interface (the canvas's child) it is in.
std::string Describe(GameObject& hit) {
    std::string text = Named(hit);
    GameObject* control = NearestHandler<Selectable>(&hit);
    if (control && control != &hit) text += " of the control " + Named(*control);
    GameObject* part = &hit;
    // Climbs until the parent holds a canvas or is a root object. For a label in a row in a panel
    // on a canvas, it goes from the label to the row to the panel and stops there.
    while (part->parent() && part->parent()->parent() && !part->parent()->GetComponent<Canvas>())
        part = part->parent();
    // Left out when the part is the hit object or its control, which the text has already named.
    if (part != &hit && part != control) text += " in " + Named(*part);
    return text;
}

// A screen point as the mouse reports it: whole pixels from the window's top-left corner.
std::string PointText(Vector2 screenPoint) {
    // Screen points have y growing upwards, so it is flipped: on a screen 600 high, y = 150 is
    // reported as 450.
    return "(" + std::to_string(std::lround(screenPoint.x)) + ", " +
           std::to_string(std::lround(ScreenSize().y - screenPoint.y)) + ")";
}

}  // namespace

// A canvas already listed keeps its place. One removed and added again goes to the end, and so is
// drawn over others of the same sort order.
void UISystem::AddCanvas(Canvas& canvas) {
    for (auto& e : canvases_)
        if (e.canvas.get() == &canvas) return;
    canvases_.push_back({Handle<Canvas>(canvas), nextCanvasOrder_++});
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    // Entries whose canvas no longer exists are swept out at the same time.
    std::erase_if(canvases_, [&](const CanvasEntry& e) { return !e.canvas || e.canvas.get() == &canvas; });
}

// Canvases A, B and C, enabled in that order with sort orders 0, 1 and 0, come out as A, C, B.
const std::vector<Canvas*>& UISystem::rootCanvases() const {
    std::vector<Canvas*>& out = rootCanvases_;
    out.clear();
    // Entries are in enabling order; each goes after those of its sort order already placed, which
    // keeps that order among equals without the buffer of a stable sort.
    for (auto& e : canvases_)
        if (Canvas* c = e.canvas.get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            out.insert(std::upper_bound(out.begin(), out.end(), c,
                                        [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); }),
                       c);
    return out;
}

const std::vector<UISystem::DrawItem>& UISystem::DrawList() const {
    std::vector<DrawItem>& out = drawList_;
    out.clear();
    // This loop runs over the shared buffer of rootCanvases(), so nothing inside it may call that
    // method again.
    for (Canvas* canvas : rootCanvases()) {
        GameObject& root = canvas->gameObject();
        // A root canvas can have parents that are not canvases. The walk starts below them, so the
        // effect of any canvas groups up there has to be worked out first and handed in.
        const GameObject* above = root.parent();
        float alpha = above ? CanvasGroup::AlphaInHierarchy(*above) : 1.0f;
        bool blocks = !above || CanvasGroup::BlocksRaycastsInHierarchy(*above);
        CollectDrawn(root, RectTransform::FrameOf(root), alpha, blocks, {}, out);
    }
    return out;
}

// The list runs back to front, so the first match from its end is the topmost. A graphic that is
// no raycast target, or is clipped away at this point, lets the pointer through to what lies
// beneath.
GameObject* UISystem::Raycast(Vector2 screenPoint) const {
    const std::vector<DrawItem>& items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->blocksRaycasts && it->graphic->raycastTarget() && it->screenRect.Contains(screenPoint) &&
            (!it->clipped || it->clipRect.Contains(screenPoint)))
            return &it->graphic->gameObject();
    return nullptr;
}

// Selecting the object that is already selected calls no hooks.
void UISystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected_.get();
    if (selecting_ || previous == object) return;
    selecting_ = true;
    // Stored before the hooks run, so a hook that asks for the current selection gets the new one.
    selected_ = object;
    auto notify = [](GameObject* g, void (Selectable::*hook)()) {
        if (!g) return;
        std::vector<Selectable*> selectables;
        // Unlike Execute, this does not ask whether the component is active, so a control that was
        // disabled while selected still learns that it lost the selection.
        for (auto& c : g->components())
            if (auto* s = ComponentCast<Selectable>(c.get())) selectables.push_back(s);
        for (Selectable* s : selectables) (s->*hook)();
    };
    notify(previous, &Selectable::OnDeselect);
    notify(object, &Selectable::OnSelect);
    selecting_ = false;
}

// The pointer returned stays good until that finger lifts, when ProcessInput erases its entry.
PointerEventData* UISystem::FindPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Tells what the last hover update found: any graphic that takes the pointer counts, with or
// without a handler.
bool UISystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.IsAlive();
}

void UISystem::ProcessInput() {
    Input& input = Input::Current();
    submitted_ = false;
    if (input.touchCount() > 0) {
        for (const Touch& t : input.touches()) {
            // A finger already tracked keeps its state. A new one starts at its present position,
            // so its first delta is zero and not a jump from the origin.
            auto [it, added] = pointers_.try_emplace(t.fingerId);
            PointerEventData& p = it->second;
            if (added) {
                p.pointerId = t.fingerId;
                p.position = t.position;
            }
            bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            Step(p, t.position, t.phase == TouchPhase::Began, ended, t.phase != TouchPhase::Canceled, true);
            // Once the finger is forgotten, a later touch with the same id starts from fresh
            // state.
            if (ended) pointers_.erase(t.fingerId);
        }
    } else {
        auto [it, added] = pointers_.try_emplace(PointerEventData::kMouse);
        if (added) it->second.position = input.mousePosition();
        Step(it->second, input.mousePosition(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), true,
             false);
        // A button going down makes Step cast again, so the cached hit belongs to this very press.
        if (input.GetMouseButtonDown(0) && !it->second.hitCache.hit) input.PassMousePressToScene();
    }
    // Edit returns true for as long as a field was focused when it began, so a Return that submits
    // the field does not also submit through Navigate. Tab is let through so that the focus can
    // leave the field.
    if (!Edit(input) || input.GetKeyDown(KeyCode::Tab)) Navigate(input);
}

bool UISystem::Edit(const Input& input) {
    GameObject* selected = selected_.get();
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->isActiveAndEnabled() || !field->isFocused()) return false;
    field->SetComposition(input.compositionString());
    // The frame's typed text goes in before its editing keys are applied.
    field->Type(input.inputString());
    const bool shift = input.shiftHeld();
    for (KeyCode key : input.keyPresses()) {
        // A key may end the field's focus; the keys after it in the same frame are then dropped.
        if (!field->isFocused()) break;
        switch (key) {
            case KeyCode::Backspace:
                field->DeleteBackward();
                break;
            case KeyCode::Delete:
                field->DeleteForward();
                break;
            case KeyCode::LeftArrow:
                field->MoveCaret(-1, shift);
                break;
            case KeyCode::RightArrow:
                field->MoveCaret(1, shift);
                break;
            case KeyCode::Home:
                field->SetCaret(0, shift);
                break;
            case KeyCode::End:
                field->SetCaret(field->text().size(), shift);
                break;
            case KeyCode::A:
                if (input.controlHeld()) field->SelectAll();
                break;
            case KeyCode::Return:
                field->OnSubmit();
                break;
            default:
                break;
        }
    }
    // True even if nothing was typed, which keeps the arrows, Space and Return away from Navigate
    // while the field has the focus.
    return true;
}

void UISystem::Step(PointerEventData& p, Vector2 position, bool pressed, bool released, bool mayClick,
                    bool isTouch) {
    // Has to come before the position is overwritten, as the delta is measured from the last one.
    p.delta = position - p.position;
    p.position = position;
    // A pointer that neither moved nor went down or up over an unchanged UI still hits what it hit.
    const Vector2 screen = ScreenSize();
    PointerHitCache& cache = p.hitCache;
    // A raycast rebuilds the whole draw list, so it is repeated only when something that could
    // change its answer has changed.
    const bool fresh = pressed || released || !cache.valid || cache.position.x != position.x ||
                       cache.position.y != position.y || cache.layoutVersion != LayoutVersion::value() ||
                       cache.screen.x != screen.x || cache.screen.y != screen.y;
    if (fresh) {
        GameObject* found = Raycast(position);
        cache = {true, position, screen, LayoutVersion::value(), found};
    }
    GameObject* hit = cache.hit.get();
    // Hover goes first, so an object sees the pointer enter before it sees it go down. When both
    // flags are set in one frame, the press runs before the release and a quick tap still clicks.
    if (pressed) {
        UpdateHover(p, hit);
        Press(p, hit);
    }
    if (released) {
        // Runs before the hover update, so the up and click events come before the exit of a
        // lifted finger.
        Release(p, hit, mayClick);
        UpdateHover(p, isTouch ? nullptr : hit);  // a finger leaves when it lifts
    } else {
        UpdateHover(p, hit);
        Drag(p);
    }
}

void UISystem::UpdateHover(PointerEventData& p, GameObject* entered) {
    GameObject* left = p.pointerEnter.get();
    if (left == entered) return;
    // Set before the handlers run, so they see the new object in the event data. Moving from child
    // A to child B of one panel sends exit to A and enter to B; the panel hears nothing.
    p.pointerEnter = entered;
    // Only the objects below the deepest common parent change: those the pointer left from the
    // leaf up, then those it entered from the leaf up.
    for (GameObject* g = left; g && !InChain(entered, g); g = g->parent())
        Execute(g, p, &IPointerExitHandler::OnPointerExit);
    for (GameObject* g = entered; g && !InChain(left, g); g = g->parent())
        Execute(g, p, &IPointerEnterHandler::OnPointerEnter);
}

void UISystem::Press(PointerEventData& p, GameObject* hit) {
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    p.pressPosition = p.position;
    p.rawPointerPress = hit;
    // The keyboard's focus goes with any press but one on the focused input field, which keeps it
    // for typing (a press on another field focuses that one).
    GameObject* field = NearestHandler<InputField>(hit);
    // Done before OnPointerDown is sent, so a handler that selects its own object is not undone.
    if (!field || field != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* press = NearestHandler<IPointerDownHandler>(hit);
    // An object that handles only clicks is remembered as well, or Release would have nothing to
    // click.
    if (press)
        p.pointerPress = press;
    else
        p.pointerPress = NearestHandler<IPointerClickHandler>(hit);
    // Looked up on its own, so a press on a control can still drag a parent that handles dragging;
    // Drag settles which of the two keeps the pointer.
    p.pointerDrag = NearestHandler<IDragHandler>(hit);
    Execute(press, p, &IPointerDownHandler::OnPointerDown);
}

void UISystem::Release(PointerEventData& p, GameObject* hit, bool mayClick) {
    // A release without a tracked press sends nothing.
    if (!p.pressed) return;
    GameObject* press = p.pointerPress.get();
    Execute(press, p, &IPointerUpHandler::OnPointerUp);
    // The click needs the release to resolve to the object that was pressed. Letting go over a
    // child of a button still counts, since the search climbs from the child to the button.
    if (mayClick && p.eligibleForClick && press && press == NearestHandler<IPointerClickHandler>(hit))
        Execute(press, p, &IPointerClickHandler::OnPointerClick);
    if (p.dragging) Execute(p.pointerDrag.get(), p, &IEndDragHandler::OnEndDrag);
    // Cleared only after the handlers have run, since they receive this same event data.
    p.pressed = false;
    p.eligibleForClick = false;
    p.dragging = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
    p.pointerDrag.Reset();
}

void UISystem::Drag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    // A pointer held still sends no drag events.
    if (!p.pressed || !drag || (p.delta.x == 0 && p.delta.y == 0)) return;
    if (!p.dragging) {
        // Measured from where the press began, not from the last frame, and squared to spare the
        // root: a move of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does
        // not. Once begun, the drag goes on even if the pointer comes back.
        if ((p.position - p.pressPosition).SqrMagnitude() < kDragThreshold * kDragThreshold) return;
        p.dragging = true;
        Execute(drag, p, &IBeginDragHandler::OnBeginDrag);
    }
    if (GameObject* press = p.pointerPress.get(); press != drag) {
        // The drag takes the press over: the pressed object sees the pointer go up, without a click.
        p.eligibleForClick = false;
        // Emptied before the up event is sent, so Release finds no pressed object and does not
        // send it twice. On later frames the press is null and Execute does nothing.
        p.pointerPress.Reset();
        p.rawPointerPress.Reset();
        Execute(press, p, &IPointerUpHandler::OnPointerUp);
    }
    Execute(drag, p, &IDragHandler::OnDrag);
}

void UISystem::Navigate(const Input& input) {
    Selectable* focused = focusedControl();
    // These keys end the method even when nothing has the focus, so an arrow or Tab pressed in the
    // same frame moves nothing.
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) {
        if (focused) {
            focused->OnSubmit();
            submitted_ = true;
        }
        return;
    }
    const bool left = input.GetKeyDown(KeyCode::LeftArrow), right = input.GetKeyDown(KeyCode::RightArrow);
    const bool up = input.GetKeyDown(KeyCode::UpArrow), down = input.GetKeyDown(KeyCode::DownArrow);
    const bool tab = input.GetKeyDown(KeyCode::Tab);
    if (!left && !right && !up && !down && !tab) return;
    // Tab outweighs the arrows: with Tab down, Shift alone sets the direction.
    const bool backwards = tab ? input.shiftHeld() : left || up;
    if (focused && !tab) {
        // Up and Down do not step the slider; they fall through and move the focus on.
        if (auto* slider = dynamic_cast<Slider*>(focused); slider && (left || right)) {
            slider->SetValue(slider->value() + (left ? -kSliderStep : kSliderStep));
            // A key has no release of its own here, so each step is reported as a finished change.
            slider->onRelease().Invoke(slider->value());
            return;
        }
        Selectable* next = left    ? focused->FindSelectableOnLeft()
                           : right ? focused->FindSelectableOnRight()
                           : up    ? focused->FindSelectableOnUp()
                                   : focused->FindSelectableOnDown();
        // A neighbour that is inactive, covered or takes no focus is passed over, and the reading
        // order below decides instead.
        if (next && next->isActiveAndEnabled() && next->IsInteractable() && TakesFocus(*next) &&
            Hits(*next, ScreenCenter(*next))) {
            next->Select();
            return;
        }
    }
    const std::vector<Selectable*> order = FocusOrder();
    if (order.empty()) return;
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), focused) - order.begin();
    std::ptrdiff_t next;
    // `at` equals n when nothing is focused: going forward then starts at the first control, going
    // backwards at the last.
    if (at == n)
        next = backwards ? n - 1 : 0;
    else
        next = (at + (backwards ? n - 1 : 1)) % n;
    order[static_cast<std::size_t>(next)]->Select();
}

std::vector<Selectable*> UISystem::FocusOrder() const {
    std::vector<Selectable*> controls = ReachableControls();
    std::erase_if(controls, [](const Selectable* s) { return !TakesFocus(*s); });
    auto rect = [](const Selectable* s) { return RectTransform::FrameOf(s->gameObject()).ScreenRect(); };
    // From the highest centre down, since y grows upwards. The row search below relies on this
    // order to find each row as one unbroken run.
    std::stable_sort(controls.begin(), controls.end(), [&](const Selectable* a, const Selectable* b) {
        return rect(a).center().y > rect(b).center().y;
    });
    // Rows from the top: a control whose centre lies within the height of a row's first control
    // joins that row; each row reads from the left.
    for (auto row = controls.begin(); row != controls.end();) {
        // A first control centred at 300 and 40 high reaches down to 280: a centre at 285 joins
        // its row, one at 270 opens the next. Reachable controls have a height above zero, so a
        // row always holds at least its first control and the loop advances.
        const Rect first = rect(*row);
        auto end = std::find_if(row, controls.end(),
                                [&](const Selectable* s) { return rect(s).center().y < first.yMin(); });
        std::stable_sort(row, end, [&](const Selectable* a, const Selectable* b) {
            return rect(a).center().x < rect(b).center().x;
        });
        row = end;
    }
    return controls;
}

template <class F>
void UISystem::ForEachControl(F&& f) const {
    // `f` runs while the shared canvas buffer is being read, so it must not call rootCanvases(),
    // DrawList() or Raycast(), which refill it.
    for (Canvas* canvas : rootCanvases()) {
        canvas->gameObject().ForEachInHierarchy([&](GameObject& g) {
            if (!g.activeInHierarchy()) return;
            for (auto& c : g.components()) {
                auto* s = ComponentCast<Selectable>(c.get());
                if (s && s->isActiveAndEnabled() && s->IsInteractable()) {
                    f(*s);
                    // One object counts once, by its first usable selectable.
                    break;
                }
            }
        });
    }
}

// Later matches replace earlier ones, so of several controls with one name the last in the walk is
// returned. It need not be reachable: a covered control is found too.
Selectable* UISystem::FindControl(const std::string& name) const {
    Selectable* found = nullptr;
    ForEachControl([&](Selectable& s) {
        if (s.gameObject().name() == name) found = &s;
    });
    return found;
}

std::vector<Selectable*> UISystem::ReachableControls() const {
    std::vector<Selectable*> controls;
    ForEachControl([&](Selectable& s) { controls.push_back(&s); });
    // Filtered only after the walk has ended, because Hits casts a ray and that refills the canvas
    // buffer the walk reads.
    std::erase_if(controls, [&](const Selectable* s) { return !Hits(*s, ScreenCenter(*s)); });
    return controls;
}

std::vector<std::string> UISystem::ControlNames() const {
    std::vector<std::string> names;
    for (const Selectable* s : ReachableControls()) names.push_back(s->gameObject().name());
    return names;
}

bool UISystem::Hits(const Selectable& control, Vector2 screenPoint) const {
    const Rect r = RectTransform::FrameOf(control.gameObject()).ScreenRect();
    const Vector2 screen = ScreenSize();
    // Points on the screen's edge still count as on it.
    if (r.width <= 0 || r.height <= 0 || screenPoint.x < 0 || screenPoint.y < 0 || screenPoint.x > screen.x ||
        screenPoint.y > screen.y)
        return false;
    // A hit on a label inside the control climbs to the control and counts; a hit on another
    // active control nested in it does not.
    return NearestHandler<Selectable>(Raycast(screenPoint)) == &control.gameObject();
}

std::string UISystem::WhyMissed(const Selectable& control, Vector2 screenPoint) const {
    if (Hits(control, screenPoint)) return {};
    const std::string name = Named(control.gameObject());
    const Rect r = RectTransform::FrameOf(control.gameObject()).ScreenRect();
    // The causes are tested in the order Hits tests them, so the text names the one that made it
    // fail.
    if (r.width <= 0 || r.height <= 0) return name + " has no size on the screen";
    const Vector2 screen = ScreenSize();
    if (screenPoint.x < 0 || screenPoint.y < 0 || screenPoint.x > screen.x || screenPoint.y > screen.y)
        return name + " is off the screen: " + PointText(screenPoint) + " lies outside its " +
               std::to_string(std::lround(screen.x)) + "x" + std::to_string(std::lround(screen.y)) +
               " pixels";
    GameObject* hit = Raycast(screenPoint);
    if (!hit)
        return "nothing at " + PointText(screenPoint) + " takes the pointer: " + name +
               " is not a ray target";
    return name + " is covered at " + PointText(screenPoint) + " by " + Describe(*hit);
}

std::string UISystem::WhyUnreachable(const Selectable& control) const {
    return WhyMissed(control, ScreenCenter(control));
}

// A selection that is covered or disabled is not dropped, only not reported as focused; it counts
// again once it can be reached.
Selectable* UISystem::focusedControl() const {
    GameObject* selected = selected_.get();
    Selectable* s = selected ? selected->GetComponent<Selectable>() : nullptr;
    if (!s || !s->isActiveAndEnabled() || !s->IsInteractable() || !TakesFocus(*s) ||
        !Hits(*s, ScreenCenter(*s)))
        return nullptr;
    return s;
}

// The controls come in drawing order, so the last match is the one on top.
Button* UISystem::TopmostCancelButton() const {
    Button* found = nullptr;
    for (Selectable* s : ReachableControls())
        if (auto* b = dynamic_cast<Button*>(s); b && b->isCancel()) found = b;
    return found;
}

Vector2 UISystem::ScreenCenter(const Component& control) {
    return RectTransform::FrameOf(control.gameObject()).ScreenRect().center();
}

}  // namespace engine
