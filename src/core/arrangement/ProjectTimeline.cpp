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

    if (const auto slot = context.samples.getBoxSlot (boxId))
        source.sampleSeconds = slot->length / slot->sampleRate;

    return source;
}

ResolveOptions resolveOptionsFrom (const Settings& settings)
{
    ResolveOptions options;
    options.bpm = static_cast<int> (settings.get (setting::bpm));
    options.beatsPerBar = settings.get (setting::timeSigNumerator);
    options.strictMode = settings.get (setting::strictMode);
    options.enabledLanes = lanesEnabledBy (settings);

    if (settings.get (setting::timelineActive))
        options.tempoFromBar = settings.get (setting::timelineStartActive) ? settings.get (setting::timelineStart) : 0;

    return options;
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

std::vector<SettingKey> timelineSettings()
{
    std::vector<SettingKey> keys { setting::bpm,           setting::timeSigNumerator,
                                   setting::strictMode,    setting::timelineActive,
                                   setting::timelineStart, setting::timelineStartActive,
                                   setting::minTimelineLen };

    for (int lane = 0; lane < numLanes; ++lane)
        keys.insert (keys.end(), { soloSetting (lane), muteSetting (lane) });

    return keys;
}
} // namespace quarvel
