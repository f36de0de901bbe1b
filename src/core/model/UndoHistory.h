#pragma once

#include "core/events/LaunchpadEvent.h"
#include "core/events/ModalTypes.h"

#include <deque>

namespace quarvel
{
class BoxModel;

/** Earlier and undone versions of the box model, as whole copies. Message thread. */
class UndoHistory
{
public:
    static constexpr size_t maxDepth = 10;

    UndoHistory (BoxModel&, ModalEvents&, LaunchpadEvents&);

    /** Remembers the model as it is. Call it just before an edit. */
    void push();

    void undo() { step (undoStack, redoStack); }
    void redo() { step (redoStack, undoStack); }
    void clear();

    bool canUndo() const { return ! undoStack.empty(); }
    bool canRedo() const { return ! redoStack.empty(); }
    int getNumUndoSteps() const { return static_cast<int> (undoStack.size()); }

    /** Changes every remembered version, for changes that undo must not take back. */
    void rewrite (const std::function<void (juce::var& launchpadData)>&);

private:
    using Stack = std::deque<juce::var>;

    void remember (Stack&);
    void step (Stack& from, Stack& to);

    BoxModel& model;
    ModalEvents& modalEvents;
    LaunchpadEvents& launchpadEvents;
    Stack undoStack, redoStack;
};

} // namespace quarvel
