#pragma once
// Whether the picture on screen is still the one last drawn. Whatever changes something drawn says so here: a
// node's place, size, colour, opacity, visibility or order, a picture, a text, a program's uniform, pixels
// uploaded, a render target drawn into, a scene change, or drawing that moves by itself. A host that draws
// only on change (the desktop window) asks before each frame; hosts that draw every frame never look.
namespace engine::redraw {

// Something drawn changed: the next frame must be drawn.
void request();
// Sets a drawn value, asking for a picture only when it really changes: a node set every frame to where it
// already is keeps the screen still. Returns whether it changed.
template <class T, class U>
bool change(T& field, const U& value) {
    if (field == value) return false;
    field = value;
    request();
    return true;
}
// Whether anything changed since the last take().
bool requested();
// Whether anything changed, and forgets it: the frame drawn now shows it. Changes made while that frame is
// drawn ask for the one after.
bool take();

// Marks the frame's drawing, during which what a render target takes in is part of that same frame.
class Drawing {
public:
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
};
bool drawing();
// A render target was drawn into: a change unless the frame drawn now does it.
void targetDrawn();

}  // namespace engine::redraw
