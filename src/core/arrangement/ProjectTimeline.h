#pragma once

#include "core/arrangement/TimelineResolver.h"
#include "core/settings/Setting.h"

// The arrangement of the open project. Message thread.
namespace quarvel
{
class Context;
class Settings;

TimelineModel readTimeline (const Context&);

/** Writes the changed model back, which rebuilds the resolved timeline. It takes no undo snapshot. */
void editTimeline (Context&, const std::function<void (TimelineModel&)>& change);

ResolvedTimeline resolveProjectTimeline (const Context&);

/** Any thread: the bar that the arrangement plays and renders from, at its start marker or else the first. */
int arrangementStartBar (const Settings&);

/** Every setting that the resolved timeline depends on. */
std::vector<SettingKey> timelineSettings();
} // namespace quarvel
