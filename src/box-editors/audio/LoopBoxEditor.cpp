/*
 * Connects the controls of a loop box to its record, its conversion panel and the running loop
 * player. Typed and guessed tempos both go through setBpm(), which stores the recorded tempo
 * together with what follows from it. Stored values come back to the controls through showBox(),
 * which is also run when the project's meter changes. loadBox() and closeBox() frame this: the
 * first resets the field, the guess and the meter subscription, and the second commits a typed
 * tempo while the box is still open.
 */
#include "box-editors/audio/LoopBoxEditor.h"

#include "box-editors/audio/AudioBoxRecords.h"
#include "music-tools/Tools.h"
#include "plugin/OrvAudioProcessor.h"
#include "samples/audio/AudioFiles.h"
#include "samples/boxes/SampleDescription.h"
#include "samples/conversion/SampleSlots.h"
#include "widgets/AudioBoxChoices.h"

namespace quarvel
{
namespace
{
constexpr int maxBpmDigits = 3;
constexpr int fallbackGuess = 100;
constexpr float durationsPopupWidth = 160.0f;

/** What a loop's tempo can be guessed from. */
struct TempoClues
{
    SampleSlot source; ///< the file's header, not the converted audio
    double projectBpm, loadedBpm;
};

// One way of guessing a tempo, with the text that the Auto button shows while it is next in turn.
// A result that is no accepted tempo counts as no guess.
struct TempoGuess
{
    const char *caption, *tooltip;
    double (*guess) (const TempoClues&);
};

/** Each click on Auto tries the next of these. */
constexpr TempoGuess tempoGuesses[] {
    { "Auto L", "Set BPM based on sample length",
      [] (const TempoClues& clues) { return Tools::bpmFromLoopLength (clues.source.seconds); } },
    { "Auto A", "Set BPM based on acidized metadata",
      [] (const TempoClues& clues) { return static_cast<double> (clues.source.acidTempo); } },
    { "Auto D", "Automatic Set BPM using default algorithm",
      [] (const TempoClues& clues) {
          return Tools::guessBpm (clues.source.sourcePath, clues.source.acidTempo, fallbackGuess, clues.source.seconds);
      } },
    { "Auto P", "Set BPM to project BPM", [] (const TempoClues& clues) { return clues.projectBpm; } },
    { "Auto I", "Set BPM to initial loaded value", [] (const TempoClues& clues) { return clues.loadedBpm; } },
};

void logFileNameTests (Context& context)
{
    for (const auto& test : fileNameTestCases())
        context.appendReportLine (Tools::fileNameOf (test.path) + ": "
                                  + juce::String (Tools::analyseFileName (test.path, fallbackGuess).bpm) + " BPM");
}

void logMetadata (Context& context, const juce::File& file)
{
    if (const auto reader = openAudioFile (file))
        context.appendReportLine (reader->metadataValues.getDescription());
}
} // namespace

AudioBoxEditor::Description LoopBoxEditor::describe()
{
    return { .kind = BoxKind::loop,
             .boxTemplate = setting::lastLoop,
             .fileBar = { .openFile = "Load loop file(s)",
                          .openFolder = "Load loops from folder",
                          .convert = "Convert loop to single-shot sample",
                          .play = "Play loop",
                          .stop = "Stop loop",
                          .convertIcon = icon::sample },
             .nameLabelWidth = 100,
             .dspPanel = { .defaultLowPass = Box::maxCutoff, .tempoUnit = "BPM", .defaultTempo = Tools::defaultBpm },
             .clearTitle = "Clear Loop Box",
             .clearQuestion = "Are you sure you want to clear this loop box?",
             .skippedTitle = "Loops Skipped",
             .plural = "loops" };
}

LoopBoxEditor::LoopBoxEditor (OrvAudioProcessor& owner)
    : AudioBoxEditor (owner, describe(), std::make_unique<LoopPreview> (owner))
{
    chooseFiles = std::bind_front (&SampleTools::openLoopFile, &sampleTools);
    chooseFolder = std::bind_front (&SampleTools::openLoopDirectory, &sampleTools);

    // The sample is to sound as the loop did, not as the knobs were left.
    fileBar.convert.onClick = [this]
    {
        // Reverting has to come before the notification, so that whoever converts the box no
        // longer finds the unapplied knob positions.
        dspPanel.revert();
        kx::notify (onConvertKind);
    };

    addTempoControls();
    addLoopControls();

    if (processor.getDevFlag())
        addDeveloperButtons();
}

void LoopBoxEditor::addTempoControls()
{
    bpmField.editor.setInputRestrictions (maxBpmDigits, "0123456789");
    bpmField.onTextChange = [this] (const juce::String&) { commitTypedBpm(); };
    form.addField ({ "Original Tempo:", 120 }, bpmField, BoxForm::left.withWidth (60), 5);
    form.disableWithoutFile (bpmField);

    autoButton.onClick = [this] { guessBpm(); };
    // Takes the vertical centre of the BPM field, so the field must have been placed first.
    autoButton.setBounds (bpmField.getBounds().withSizeKeepingCentre (85, autoButton.getPreferredHeight()).withX (176));
    form.addAndMakeVisible (autoButton);
    form.disableWithoutFile (autoButton);
}

void LoopBoxEditor::addLoopControls()
{
    addLoopGroups (groupSelect);
    groupSelect.setTooltip ("Sample group number");
    groupSelect.onChange = [this] (int group, const juce::String&) { setGroup (group); };
    form.addField ({ "Group No:", 110 }, groupSelect, BoxForm::right, 4);

    addLoopLengths (durationSelect);
    durationSelect.setTooltip ("Loop duration");
    durationSelect.popupWidth = durationsPopupWidth;
    durationSelect.onChange = [this] (int bars, const juce::String&) { store ({ { boxKey::length, bars } }); };
    form.addField ({ "Duration [bars]:", 110 }, durationSelect, BoxForm::right, 5);
    form.disableWithoutFile (durationSelect);

    loopCheckbox.setTooltip ("Sample looping");
    loopCheckbox.onClick = [this] { store ({ { boxKey::loop, loopCheckbox.isSelected() } }); };
    form.addCheckbox (loopCheckbox, 0);
}

void LoopBoxEditor::addDeveloperButtons()
{
    fileBar.addDeveloperButton ("Loop info test", icon::debug, [this] { logFileNameTests (context); });
    fileBar.addDeveloperButton ("Sample debug", icon::debug, [this] { boxDebugDump (context, getBoxId()); });
    fileBar.addDeveloperButton ("Test all metas", icon::debug, [this] { logMetadata (context, getFile()); });
    fileBar.addDeveloperButton ("Debug box", icon::exportFile, [this] { exportRecord(); });
}

void LoopBoxEditor::loadBox()
{
    // Drops any text left from the previous box, so that it cannot be committed to this one.
    bpmField.reset();
    showGuess (0);
    // Kept for "Auto I", which goes back to this tempo after later corrections.
    loadedBpm = recordedBpm (getBox());
    AudioBoxEditor::loadBox();

    // Bar lines depend on the beats per bar, so a new time signature needs the box to be shown
    // again even though its record is the same.
    meterSubscription = context.settings.watch ({ setting::timeSigNumerator }, [this] { showBox (getBox()); });
}

void LoopBoxEditor::closeBox (Pending pending)
{
    // Ends first, so that a change of meter cannot show a box that is being closed.
    meterSubscription.unsubscribe();

    if (pending == Pending::apply)
        commitTypedBpm();

    AudioBoxEditor::closeBox (pending);
}

void LoopBoxEditor::showBox (const Box& box)
{
    // The panel learns which tempo stands for "unchanged" before the base class shows the box's
    // settings.
    dspPanel.setUnchangedTempo (recordedBpm (box));
    AudioBoxEditor::showBox (box);

    // The record may hold a fraction, but the field takes whole digits: 119.6 shows as 120.
    // Because this is shown as stored and not as an edit, the rounded number is not written back.
    bpmField.showStored (juce::String (std::lround (recordedBpm (box))));
    groupSelect.setSelectedId (box.group());
    loopCheckbox.setSelected (box.loops());
    durationSelect.setSelectedId (box.lengthBars());
    durationSelect.setText (juce::String (box.lengthBars())); // also one that the list does not offer

    // A record without a length still gets one bar, as the preview also assumes when it compares
    // the audio with its bars.
    waveform.showBars ({ std::max (box.lengthBars(), 1), ProjectTempo::of (context).beatsPerBar, recordedBpm (box) });
}

void LoopBoxEditor::fileOpened (bool wasPlaying)
{
    // A new file brings its own recorded tempo, so "Auto I" must not return to that of the file
    // before it.
    loadedBpm = recordedBpm (getBox());

    if (wasPlaying)
        play();
}

juce::NamedValueSet LoopBoxEditor::valuesFor (const DspSettings& settings) const
{
    // The ratio is new length over old, so tempo is divided by it: 120 BPM at a ratio of 1.5 plays
    // at 80. Without a ratio the recorded tempo is used as it is. The result is rounded and kept
    // from 1 to Box::maxBpm.
    const auto bpm = recordedBpm (getBox()) / settings.tempoRatio.value_or (1.0);

    auto values = settings.toValues();
    values.set (boxKey::bpm, std::clamp (static_cast<int> (std::lround (bpm)), 1, Box::maxBpm));
    return values;
}

void LoopBoxEditor::setBpm (int bpm)
{
    if (! isLoaded() || ! Tools::isAcceptedBpm (bpm))
        return;

    juce::NamedValueSet values { { boxKey::obpm, static_cast<double> (bpm) } };

    // The bars follow from the file's duration and the new tempo. If no duration can be read, the
    // box keeps the bars it has.
    if (const auto seconds = readSampleInfo (getFile()).seconds; seconds > 0.0)
        values.set (boxKey::length, guessBars (seconds, bpm, ProjectTempo::of (context).beatsPerBar));

    // A stretched loop keeps the tempo that its knob shows, which takes another conversion and so waits for Apply.
    if (! getBox().has (boxKey::tempoRatio))
        values.set (boxKey::bpm, bpm);

    store (values);
    dspPanel.holdTempo();
}

void LoopBoxEditor::commitTypedBpm()
{
    // Without this check, closing an untouched box would store the rounded tempo in place of the
    // exact one.
    if (bpmField.isEdited())
        setBpm (bpmField.getText().getIntValue());
}

void LoopBoxEditor::guessBpm()
{
    const TempoClues clues { readSampleInfo (getFile()), context.settings.get (setting::bpm), loadedBpm };

    // Fractions are cut off, so 127.9 becomes 127. A clue that is missing or out of range leaves
    // both field and record alone.
    if (const auto bpm = std::floor (tempoGuesses[nextGuess].guess (clues)); Tools::isAcceptedBpm (bpm))
    {
        bpmField.setText (juce::String (static_cast<int> (bpm)));
        setBpm (static_cast<int> (bpm));
    }

    // Moves on even after a rejected guess, or Auto would be stuck on a clue that this file lacks.
    // From the last entry it wraps to the first.
    showGuess ((nextGuess + 1) % std::size (tempoGuesses));
}

void LoopBoxEditor::showGuess (size_t index)
{
    nextGuess = index;
    autoButton.setText (tempoGuesses[index].caption);
    autoButton.setTooltip (tempoGuesses[index].tooltip);
}

void LoopBoxEditor::setGroup (int group)
{
    auto& loopPlayer = processor.loopPlayer;
    const auto oldGroup = getBox().group();
    // Both this and the old group must be read before the steps below, which silence the box and
    // overwrite its group.
    const auto rejoins = preview->isPlaying() && loopPlayer.isRunning();

    processor.samplePlayer.stop (getBoxId());

    // The old group is reset only if this very box is its current loop; another box playing there
    // is left alone.
    if (const auto state = loopPlayer.getGroup (oldGroup).current; state.isActive() && state.loop.voiceId == getBoxId())
        loopPlayer.resetGroup (oldGroup);

    store ({ { boxKey::group, group } });

    // Has to follow the store, because startAt() reads the group from the record and would
    // otherwise join the old one. A loop that played without the transport is not restarted.
    if (rejoins)
        preview->startAt (0.0);
}

} // namespace quarvel
