#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces that components implement to receive pointer events from the UI:
//   struct Item : ComponentT<Item>, IPointerClickHandler {
//       void OnPointerClick(const PointerEventData& e) override { ... }
//   };
// An event goes to the nearest object, among the one under the pointer and its parents, that has an
// active and enabled component implementing the interface; every such component on that object gets
// it. Down, up and click follow one press: up goes to the object that took the down (or, when no
// object takes downs, the one that takes clicks), and click follows when the release is over that
// same object. Enter and exit go to every object whose subtree the pointer enters or leaves
// (touches enter on press and exit on release). A drag begins once the pointer has moved 10 pixels
// from the press; it takes the press away (no click) unless the drag handler is the pressed object.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
