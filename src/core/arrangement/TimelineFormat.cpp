// How a TimelineModel is stored in the box model: "timeline" holds one object for each bar, with the loop lanes'
// values under "l" and the sample tracks' clips under "s".

#include "core/Values.h"
#include "core/arrangement/TimelineModel.h"
#include "core/model/BoxIds.h"
#include "core/model/BoxKeys.h"

namespace quarvel
{
namespace
{
namespace key
{
const juce::Identifier loopLanes { "l" };
const juce::Identifier sampleTracks { "s" };
const juce::Identifier boxId { "i" };
const juce::Identifier velocity { "v" };
// Shares the text "s" with `sampleTracks` without a clash, because this key sits on a clip and the
// other on a bar.
const juce::Identifier shift { "s" };
} // namespace key

constexpr double maxShift = maxTimelineBars;

// An absent value reads as `continues`, so a bar stored without loop lanes lets a clip run on
// through it. A number that is neither a box id nor `continues`, such as -5, becomes the end
// marker.
int readLoopLane (const juce::var& stored)
{
    const auto value = readInt (stored, TimelineBar::continues);
    return isBoxId (value) || value == TimelineBar::continues ? value : TimelineBar::endMarker;
}

// The box id decides whether there is a clip at all; without a valid one the velocity and shift
// are not looked at.
std::optional<SampleClip> readSampleClip (const juce::var& stored)
{
    const auto boxId = readInt (stored[key::boxId], 0);

    if (! isBoxId (boxId))
        return std::nullopt;

    return SampleClip { .boxId = boxId,
                        .velocity = readInt (stored[key::velocity], defaultClipVelocity, 0, maxClipVelocity),
                        .shift = readDouble (stored[key::shift], 0.0, -maxShift, maxShift) };
}

TimelineBar readBar (const juce::var& stored)
{
    TimelineBar bar;

    for (int lane = 0; auto& value : bar.loopLanes)
        value = readLoopLane (elementAt (stored[key::loopLanes], lane++));

    for (int track = 0; auto& clip : bar.sampleTracks)
        clip = readSampleClip (elementAt (stored[key::sampleTracks], track++));

    return bar;
}

// An empty track still yields an object, because readBar finds tracks by position. A clip on the
// third track alone is stored as two empty objects, the clip and one more empty object.
juce::var toVar (const std::optional<SampleClip>& clip)
{
    const juce::DynamicObject::Ptr stored = new juce::DynamicObject;

    if (clip)
    {
        stored->setProperty (key::boxId, clip->boxId);

        // Left out at the default, which readSampleClip fills in again.
        if (clip->velocity != defaultClipVelocity)
            stored->setProperty (key::velocity, clip->velocity);

        if (clip->shift != 0.0)
            stored->setProperty (key::shift, clip->shift);
    }

    return stored.get();
}

juce::var toVar (const TimelineBar& bar)
{
    const TimelineBar empty;
    const juce::DynamicObject::Ptr stored = new juce::DynamicObject;

    // A lane set equal to that of a new bar gets no key, so an empty bar becomes an empty object
    // that still holds its place in the timeline.
    if (bar.loopLanes != empty.loopLanes)
        stored->setProperty (key::loopLanes, juce::Array<juce::var> (bar.loopLanes.data(), numLoopLanes));

    if (bar.sampleTracks != empty.sampleTracks)
    {
        juce::Array<juce::var> tracks;

        for (const auto& clip : bar.sampleTracks)
            tracks.add (toVar (clip));

        stored->setProperty (key::sampleTracks, tracks);
    }

    return stored.get();
}
} // namespace

TimelineModel TimelineModel::readFrom (const juce::var& launchpadData, int barsWhenMissing)
{
    const auto& stored = launchpadData[modelKey::timeline];
    // An empty array counts as a timeline of no bars; `barsWhenMissing` applies when there is no
    // array. The constructor limits the count, so stored bars past `maxTimelineBars` are not read.
    TimelineModel model (stored.isArray() ? stored.size() : barsWhenMissing);

    for (int index = 0; auto& bar : model.bars)
        bar = readBar (elementAt (stored, index++));

    return model;
}

void TimelineModel::keepNumbersInReach (juce::var& storedBar)
{
    const auto bar = readBar (storedBar);

    for (int track = 0; const auto& clip : bar.sampleTracks)
    {
        // The object is shared with `storedBar`, so setting a property on it changes the bar in
        // place.
        auto* stored = elementAt (storedBar[key::sampleTracks], track++).getDynamicObject();

        if (! clip || stored == nullptr)
            continue;

        // A whole number's fraction is left as it came: what plays is the same.
        const auto velocity = readNumber (stored->getProperty (key::velocity));
        if (stored->hasProperty (key::velocity) && (! velocity || std::trunc (*velocity) != clip->velocity))
            stored->setProperty (key::velocity, clip->velocity);

        const auto shift = readNumber (stored->getProperty (key::shift));
        // Unlike the velocity, the shift is compared with its fraction, since that fraction moves
        // the hit.
        if (stored->hasProperty (key::shift) && (! shift || *shift != clip->shift))
            stored->setProperty (key::shift, clip->shift);
    }
}

void TimelineModel::writeTo (juce::var& launchpadData) const
{
    juce::Array<juce::var> stored;

    for (const auto& bar : bars)
    {
        // One element is added per pass, so the size of `stored` is the index of the current bar.
        // The old timeline stays readable here because it is replaced after the loop.
        const auto& before = elementAt (launchpadData[modelKey::timeline], stored.size());
        // Reusing the stored object keeps keys that readBar does not know; a changed bar is
        // written anew without them.
        stored.add (isRecord (before) && readBar (before) == bar ? before : toVar (bar));
    }

    if (auto* data = launchpadData.getDynamicObject())
        data->setProperty (modelKey::timeline, stored);
}
} // namespace quarvel
