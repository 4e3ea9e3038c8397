#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/GUI.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;
class Graphic;
class Input;
class Selectable;

// Canvases, selection and pointer handling of the user interface.
//
// Drawing order: root canvases by sort order (then by the order they were enabled); inside a
// canvas, depth first, a parent before its children and earlier siblings before later ones, so the
// last sibling draws on top. Hit-testing picks the topmost active, enabled graphic with
// raycastTarget whose screen rectangle holds the point, skipping subtrees of canvas groups that do
// not block raycasts.
//
// Pointers: the mouse (Input's button 0 and position) and each touch, every finger its own pointer.
// While any touch is present the mouse is ignored, since it is then the pointer simulated from the
// touches. Events go to the handler interfaces of PointerHandlers.h. A press of the mouse that hits
// no graphic is passed on to the scene (Input::PassMousePressToScene), so that a press is either the
// interface's or the scene's, never both.
//
// A control is reachable when a pointer at its centre would press it: the centre is on the screen
// and the topmost graphic taking the pointer there is the control's own (or a child's without a
// control of its own). Scripts and the keyboard use reachable controls only, as a player can.
//
// The keyboard's focus is the selection: Tab and the arrow keys move it between the reachable
// controls that take a selection, in reading order (rows from the top, each from the left; an
// explicit neighbour comes first), Shift+Tab, Left and Up backwards; Left and Right step a focused
// slider instead. Return or Space submits the focused control. A pointer press drops the focus,
// except on an input field, which it focuses for typing: the keys never press what was clicked
// last. While an input field is focused, typed text and the editing keys (arrows, Home, End,
// Backspace, Delete, Control+A) edit it instead; Tab leaves it.
class UISystem : public CurrentInstance<UISystem> {
public:
    // Pixels a pressed pointer moves before a drag begins.
    static constexpr float kDragThreshold = 10;

    // One graphic of the drawing list. Valid during the current frame only.
    struct DrawItem {
        Graphic* graphic;
        Rect screenRect;
        float groupAlpha;     // the canvas groups' combined alpha (the graphic's colour comes on top)
        bool blocksRaycasts;  // every enclosing canvas group blocks raycasts
        bool clipped;         // inside a scroll view: drawn only within clipRect
        Rect clipRect;        // screen pixels; the viewports of the enclosing scroll views, intersected
    };

    // The running engine's UI.
    // Turns this frame's pointer and touch input into UI events.
    void ProcessInput();

    // Canvases register themselves while they are enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Enabled root canvases in drawing order. Both lists are the UI's own buffers, valid until the
    // next call: made anew each time, without allocating once they have grown.
    const std::vector<Canvas*>& rootCanvases() const;
    // Every visible graphic, back to front.
    const std::vector<DrawItem>& DrawList() const;

    // The object of the topmost graphic that takes the pointer at this screen point, if any.
    GameObject* Raycast(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the previous object and selects this one (nullptr for none). A request made by a
    // select or deselect hook while the selection changes is ignored.
    void SetSelectedGameObject(GameObject* object);

    // The tracked state of a pointer (PointerEventData::kMouse or a finger id), if it is tracked.
    PointerEventData* FindPointer(int pointerId);
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouse) const;

    // For scripts and tests: the topmost active, interactable control whose object has this name.
    Selectable* FindControl(const std::string& name) const;
    // The active, interactable controls a pointer can reach now, in drawing order.
    std::vector<Selectable*> ReachableControls() const;
    // Their object names.
    std::vector<std::string> ControlNames() const;
    // Whether a pointer at `screenPoint` would press the control.
    bool Hits(const Selectable& control, Vector2 screenPoint) const;
    // Why a pointer at `screenPoint` would not press the control, naming what it would meet instead;
    // empty when it would.
    std::string WhyMissed(const Selectable& control, Vector2 screenPoint) const;
    // The same at the control's centre: empty when the control is reachable.
    std::string WhyUnreachable(const Selectable& control) const;
    // The control under the keyboard's focus: the selection, while it takes a selection and a pointer
    // can reach it.
    Selectable* focusedControl() const;
    // Whether this frame's Return or Space pressed the focused control; a game key on the same key
    // then leaves that press to the control.
    bool submittedThisFrame() const { return submitted_; }
    // The topmost reachable button that the back key presses (Button::isCancel), if any.
    Button* TopmostCancelButton() const;
    // Centre of the object's rectangle in screen pixels.
    static Vector2 ScreenCenter(const Component& control);

    // The immediate-mode pass: the engine starts one before the OnGUI hooks, which add labels; the
    // labels of the last pass stay until the next one starts.
    void BeginGUIPass() { guiLabels_.clear(); }
    void AddGUILabel(GUILabel label) { guiLabels_.push_back(std::move(label)); }
    const std::vector<GUILabel>& guiLabels() const { return guiLabels_; }

private:
    struct CanvasEntry {
        Handle<Canvas> canvas;
        uint64_t order;
    };

    template <class F>
    void ForEachControl(F&& f) const;
    // The controls that take the keyboard's focus, in reading order.
    std::vector<Selectable*> FocusOrder() const;
    void Step(PointerEventData& p, Vector2 position, bool pressed, bool released, bool mayClick,
              bool isTouch);
    void UpdateHover(PointerEventData& p, GameObject* entered);
    void Press(PointerEventData& p, GameObject* hit);
    void Release(PointerEventData& p, GameObject* hit, bool mayClick);
    void Drag(PointerEventData& p);
    void Navigate(const Input& input);
    // Typing, editing keys and composition go to the focused input field; true when one took them.
    bool Edit(const Input& input);

    std::vector<CanvasEntry> canvases_;
    uint64_t nextCanvasOrder_ = 0;
    Handle<GameObject> selected_;
    bool selecting_ = false;
    bool submitted_ = false;
    std::map<int, PointerEventData> pointers_;
    std::vector<GUILabel> guiLabels_;  // map nodes stay put, so handlers may keep references
    mutable std::vector<Canvas*> rootCanvases_;
    mutable std::vector<DrawItem> drawList_;
};

}  // namespace engine
