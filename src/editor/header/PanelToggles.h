#pragma once

namespace quarvel
{
class Context;

// What the View menu and the tool bar publish to open or close a side panel. The two differ on purpose: the menu
// leaves just the chosen panel open, while the tool bar keeps the arranger open behind an editor. Message thread.

void toggleMediaExplorer (Context&);

void toggleBoxEditorFromMenu (Context&);
void togglePageEditorFromMenu (Context&);
void toggleArrangerFromMenu (Context&);

void toggleBoxEditorFromToolbar (Context&);
void togglePageEditorFromToolbar (Context&);
void toggleArrangerFromToolbar (Context&);

} // namespace quarvel
