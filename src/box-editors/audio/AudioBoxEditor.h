#pragma once

#include "box-editors/KindEditor.h"
#include "box-editors/audio/BoxPreview.h"
#include "box-editors/audio/ExternalApp.h"
#include "box-editors/audio/FileWatcher.h"
#include "box-editors/audio/views/BoxForm.h"
#include "box-editors/audio/views/DspPanel.h"
#include "box-editors/audio/views/FileBar.h"
#include "box-editors/audio/views/WaveformView.h"
#include "core/settings/Setting.h"
#include "samples/SampleTools.h"

namespace quarvel
{

/** What the sample and the loop editor have in common: a file, its waveform, a form and the conversion knobs.
    Message thread.

    Controls write to the box and are shown from it, whoever changed it. Only the conversion knobs hold something that
    the box does not, until Apply.
*/
class AudioBoxEditor : public KindEditor, private juce::Timer
{
public:
    /** Asks the user what to open and opens it from a box on, behind the spinner. Tests put in their own. */
    using Chooser = std::function<void (int boxId, OpenCallback)>;
    Chooser chooseFiles, chooseFolder;

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** How the two editors differ, as far as data can say it. */
    struct Description
    {
        BoxKind kind;
        Setting<juce::var> boxTemplate;
        FileBar::Options fileBar;
        int nameLabelWidth;
        DspPanel::Options dspPanel;
        const char *clearTitle, *clearQuestion;
        const char *skippedTitle, *plural;
    };

    AudioBoxEditor (OrvAudioProcessor&, Description, std::unique_ptr<BoxPreview>);

    void loadBox() override;
    void closeBox (Pending) override;

    /** Called on loading, and after every edit of the model. */
    virtual void showBox (const Box&);

    /** Called when the box has been given another file with the Open buttons. */
    virtual void fileOpened (bool wasPlaying) = 0;

    /** What Apply writes to the box. */
    virtual juce::NamedValueSet valuesFor (const DspSettings& settings) const { return settings.toValues(); }

    /** Writes to the box and to the template of its kind. A void value removes its key. */
    void store (const juce::NamedValueSet&);
    void remember (const juce::NamedValueSet&);

    /** Plays the box as the knobs say, converting it first if need be. */
    void play();

    const juce::File& getFile() const { return fileWatcher.getFile(); }

    const Description description;
    const std::unique_ptr<BoxPreview> preview;
    SampleTools sampleTools;

    FileBar fileBar { description.fileBar };
    WaveformView waveform;
    BoxForm form { description.nameLabelWidth };
    DspPanel dspPanel { description.dspPanel };

private:
    void connectFileBar();
    void timerCallback() override;

    void showFile (const juce::File&);
    void showPlayback();
    void storeFormValues (const juce::NamedValueSet&);

    void ensureAudio();
    void applyFilters (bool showSpinner);
    void reloadAudio (int id, const juce::String& spinnerTitle = {}, bool fromSource = false);
    void checkFile();

    void handleOpenBtn (const Chooser&);
    void onFileLoaded (int id, bool wasPlaying);
    void saveMetadata();
    void reportExternalAppFailure();
    void confirmClear();

    FileWatcher fileWatcher;
    ExternalApp externalApp;
    int ticks = 0;

    bool opening = false;
    int conversions = 0;                  ///< handed to the loader and not yet done
    std::optional<double> resumeFraction; ///< where to start playing once they are

    Subscription modelSubscription;
};

} // namespace quarvel
