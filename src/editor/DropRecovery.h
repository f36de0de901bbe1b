#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{

/** Keeps a drop that never came from swallowing the next drag from another program. Message thread.

    JUCE's X11 drop target asks a drag's source for its files when the drag arrives or is dropped. When a source drops
    and then never sends them (it hung, or its user cancelled it with Escape), JUCE goes on waiting, and takes the
    files of the next drag, on its first move, for that drop: it drops them there and then, wherever the pointer came
    in, and answers none of that drag's later moves, so its source finds no target and the files go nowhere. A source
    that drops all the same leaves JUCE waiting again, and so it can go on from drag to drag.

    No drag from another program can be under way while this window has the pointer with no button held, since the
    drag's source holds the pointer until the drag ends. So whenever the pointer comes back into the window that way
    from outside it, or presses in it, JUCE is told that the last drag has left, which ends its wait; a drag that was
    not stuck has nothing to end. Only a return from outside counts: JUCE also sends enters of its own while the pointer
    rests inside, when a component appears under it or a drag has passed, and another program's next drag may by then
    have come in, which a leave would end.
*/
class DropRecovery final : private juce::MouseListener
{
public:
    explicit DropRecovery (juce::Component& window);
    ~DropRecovery() override;

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override { endStaleDrop(); }

    void endStaleDrop();

    juce::Component& window;
    bool isPointerOutside = true;
};

} // namespace quarvel
