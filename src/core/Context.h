#pragma once

#include "core/arrangement/Arrangement.h"
#include "core/arrangement/TimelineDragHooks.h"
#include "core/events/LaunchpadEvent.h"
#include "core/events/ModalTypes.h"
#include "core/media/MediaInfoCache.h"
#include "core/model/BoxClipboard.h"
#include "core/model/BoxModel.h"
#include "core/model/GridSelection.h"
#include "core/model/PadGridModel.h"
#include "core/model/UndoHistory.h"
#include "core/settings/ConfigFile.h"
#include "core/settings/Settings.h"
#include "core/voices/SampleBank.h"

namespace quarvel
{

/** Everything that the parts of one instance share. Each member names the threads that may use it; the plain ones and
    the functions here belong to the message thread. */
class Context
{
public:
    /** Longer audio files are refused. */
    static constexpr double maxSampleSeconds = 32.0;

    Context();
    ~Context();

    /** The folder of the project file, against which relative box paths are resolved; no file when there is none. */
    juce::File getDocFolder() const;

    /** The file that a box's path names. */
    juce::File toAbsolutePath (const juce::String& storedPath) const;
    juce::File fileOf (const Box& box) const { return toAbsolutePath (box.filePath()); }

    /** The path to store in a box: relative to the project's folder while "relativePaths" is on, else absolute. */
    juce::String toRelativePath (const juce::File&) const;

    /** Changes the project's folder and how paths are stored. Every box keeps its file, also in the undo history. */
    void rebaseBoxPaths (const juce::File& docFolder, bool relativePaths);

    /** The ids of the selected boxes, column by column. */
    std::vector<int> selectedBoxIds() const { return selection.boxIds (settings.get (setting::pageNo)); }

    /** Boxes with an error do not count. */
    bool selectionHasBoxOfType (BoxKind) const;

    /** Drops the voices of boxes that play no file any more, and with them the audio that nothing else holds. */
    void releaseUnusedSamples();

    /** Resolves the arrangement anew and gives it the mirror voices it needs. It runs by itself after every change of
        the box model and of a setting that matters; call it after boxes have gained or lost their audio. */
    void rebuildTimeline();

    void appendReportLine (const juce::String& line);

    ConfigFile config;
    Settings settings;
    ModalEvents modalEvents;
    LaunchpadEvents launchpadEvents;

    BoxModel boxes;
    UndoHistory undoHistory { boxes, modalEvents, launchpadEvents };
    PadGridModel padGridModel { boxes, settings };
    SampleBank samples;
    Arrangement arrangement;
    MediaInfoCache mediaInfoCache { config.appFolder() };

    /** Empty while nothing is selected. */
    GridSelection selection;
    BoxClipboard boxClipboard;

    /** The clips last copied or cut in the arranger, apart from the boxes so that neither view empties the other's.
        Never saved. */
    std::vector<juce::var> timelineClipboard;
    TimelineDragHooks timelineDrag;

    /** Whether "docFolder" and "fileName" name a file that this project was opened from or saved to. Set on the message
        thread; a host may read it with the state on a thread of its own. */
    std::atomic<bool> projectHasFile { false };

    /** While set, the audio callback is silent and runs no player. */
    std::atomic<bool> engineBusy { false };

    /** The latest diagnostic lines. */
    juce::StringArray debugLog;

private:
    void storeInConfig (SettingKey);

    Subscription configSubscription, timelineSettingsSubscription, timelineBoxesSubscription;

    JUCE_DECLARE_NON_COPYABLE (Context)
};

} // namespace quarvel
