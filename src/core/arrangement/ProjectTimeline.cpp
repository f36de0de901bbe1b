/*
 * Builds the project's playable timeline from the box data and the settings. The clip model is
 * read afresh from the box data on each call, and the resolver is handed a callback that describes
 * a box by its id. Edits go the other way: the model is read, changed and written into the same
 * box data, so no copy of it is kept here.
 */
#include "core/arrangement/ProjectTimeline.h"

#include "core/Context.h"
#include "core/arrangement/SoloMute.h"

namespace quarvel
{
namespace
{
ClipSource describeBox (const Context& context, int boxId)
{
    const auto box = context.boxes.box (boxId);

    ClipSource source;
    source.kind = box.kind();
    source.name = box.name();
    source.icon = box.icon();
    source.colour = box.color();
    source.group = box.group();
    source.lengthBars = box.lengthBars();
    source.bpm = box.bpm (0);
    source.loop = box.loops();
    source.off = box.stopsOnRelease();
    source.hasSample = context.samples.getBoxSlot (boxId) != nullptr;
    return source;
}

ResolveOptions resolveOptionsFrom (const Settings& settings)
{
    return { .beatsPerBar = settings.get (setting::timeSigNumerator),
             .strictMode = settings.get (setting::strictMode),
             .enabledLanes = lanesEnabledBy (settings) };
}
} // namespace

TimelineModel readTimeline (const Context& context)
{
    return TimelineModel::readFrom (context.boxes.data(), context.settings.get (setting::minTimelineLen));
}

void editTimeline (Context& context, const std::function<void (TimelineModel&)>& change)
{
    auto model = readTimeline (context);
    change (model);
    context.boxes.edit ([&] (juce::var& data) { model.writeTo (data); });
}

ResolvedTimeline resolveProjectTimeline (const Context& context)
{
    const auto describe = [&] (int boxId) { return describeBox (context, boxId); };
    return resolveTimeline (readTimeline (context), describe, resolveOptionsFrom (context.settings));
}

int arrangementStartBar (const Settings& settings)
{
    return settings.get (setting::timelineStartActive) ? settings.get (setting::timelineStart) : 0;
}

// Has to match what readTimeline and resolveOptionsFrom read: a setting used there but absent here
// would alter the timeline without being listed as a cause.
std::vector<SettingKey> timelineSettings()
{
    std::vector<SettingKey> keys { setting::timeSigNumerator, setting::strictMode, setting::minTimelineLen };

    // Every lane adds two keys, since a solo on one lane alters the others too: 3 + 2 * 12 = 27 in
    // all.
    for (int lane = 0; lane < numLanes; ++lane)
        keys.insert (keys.end(), { soloSetting (lane), muteSetting (lane) });

    return keys;
}
} // namespace quarvel
