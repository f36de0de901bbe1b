/*
 * Moves whole copies of the model between two bounded stacks. A new edit drops the redo stack; a
 * step puts one copy back into the model.
 */
#include "core/model/UndoHistory.h"

#include "core/model/BoxModel.h"

namespace quarvel
{

UndoHistory::UndoHistory (BoxModel& boxModel, ModalEvents& modal, LaunchpadEvents& launchpad)
    : model (boxModel), modalEvents (modal), launchpadEvents (launchpad)
{
}

void UndoHistory::push()
{
    remember (undoStack);
    redoStack.clear();
    modalEvents.publish (ModalTypes::BoxesChanged);
}

void UndoHistory::clear()
{
    undoStack.clear();
    redoStack.clear();
}

void UndoHistory::rewrite (const std::function<void (juce::var&)>& change)
{
    std::ranges::for_each (undoStack, change);
    std::ranges::for_each (redoStack, change);
}

void UndoHistory::remember (Stack& stack)
{
    stack.push_back (model.copyData());

    // An eleventh copy pushes out the oldest, so the latest ten remain.
    if (stack.size() > maxDepth)
        stack.pop_front();
}

void UndoHistory::step (Stack& from, Stack& to)
{
    if (from.empty())
        return;

    auto version = std::move (from.back());
    from.pop_back();
    // The present state has to be copied before `replace` discards it, or the step could not be
    // reversed.
    remember (to);
    model.replace (std::move (version));

    launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
    modalEvents.publish (ModalTypes::BoxesChanged);
}

} // namespace quarvel
