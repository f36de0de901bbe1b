/*
 * Takes the preview voice through loading, waiting and playing. start() either loads the file
 * straight into the voice or has it stretched first, and both ways meet in voiceLoaded(), which
 * plays at once or waits for a beat. The timer that setState() runs then watches for the beat, the
 * end of the sound and the blink. Since start() calls stop() first, a late stretch or an old voice
 * cannot mix with the new preview.
 */
#include "media-explorer/preview/MediaPreview.h"

#include "plugin/OrvAudioProcessor.h"
#include "samples/audio/AudioFiles.h"

namespace quarvel
{
namespace
{
constexpr int tickMs = 30;
// Three ticks of 30 ms make a phase, so the brightness changes about every 90 ms.
constexpr int ticksPerBlinkPhase = 3;
constexpr float brightAlpha = 0.85f, dimAlpha = 0.2f;

// Asked of the file itself, because it may be unparsed or may have changed since.
bool isShortEnough (const juce::File& file)
{
    const auto reader = openAudioFile (file);
    return reader != nullptr && durationOf (*reader) <= Context::maxSampleSeconds;
}
} // namespace

MediaPreview::MediaPreview (OrvAudioProcessor& owner) : processor (owner) {}

MediaPreview::~MediaPreview()
{
    // Removes the voice directly, because stop() would also call onChange during destruction.
    processor.context.samples.removeBoxVoice (previewVoiceId);
}

void MediaPreview::toggle (const MediaFile& media)
{
    if (media.data.hasError)
        return;

    if (state != State::idle && holds (media.file))
        stop();
    else
        start (media);
}

void MediaPreview::toggleCurrent()
{
    if (state != State::idle)
        stop();
    else if (current)
        toggle (*current);
}

void MediaPreview::startHover (const MediaFile& media)
{
    toggle (media);
    // Set after toggle(), because the stop() inside start() clears the flag.
    startedByHover = isPlaying() && holds (media.file);
}

void MediaPreview::endHover()
{
    if (startedByHover)
        stop();
}

void MediaPreview::stop()
{
    stretchLoader.cancel();
    processor.context.samples.removeBoxVoice (previewVoiceId);
    startedByHover = false;
    setState (State::idle);
}

void MediaPreview::unload()
{
    // Cleared before stop(), so that the onChange it sends already finds no file.
    current.reset();
    stop();
}

void MediaPreview::seek (float fraction)
{
    if (! isPlaying() || processor.loopPlayer.isRunning())
        return;

    processor.samplePlayer.stopBox (previewVoiceId);
    // With a length of 44100, a fraction of 0.25 starts at 11025.
    play (juce::roundToInt (fraction * (float) processor.samplePlayer.getBoxSampleLength (previewVoiceId)));
}

void MediaPreview::setVolume (int percent)
{
    // Remembered as well as applied, because voiceLoaded() has to set it again on every newly
    // loaded voice.
    volume = percent;
    processor.context.samples.setBoxMix (previewVoiceId, VoiceMix::fromBox (volume, 0, 0));
}

void MediaPreview::updateRecord (const MediaFiles& files)
{
    if (! current || current->data.parsed)
        return;

    if (const auto listed = std::ranges::find (files, current->file, &MediaFile::file); listed != files.end())
    {
        current = *listed;
        onChange();
    }
}

float MediaPreview::getProgress() const
{
    const auto& player = processor.samplePlayer;
    const int length = isPlaying() ? player.getBoxSampleLength (previewVoiceId) : 0;
    return length > 0 ? std::min ((float) player.getBoxPosition (previewVoiceId) / (float) length, 1.0f) : 0.0f;
}

std::optional<float> MediaPreview::getBlinkAlpha() const
{
    if (state != State::stretching && state != State::waitingForBeat)
        return std::nullopt;

    // Ticks 0 to 2 are bright, 3 to 5 dim, 6 to 8 bright again. setState() resets the count, so a
    // blink begins bright.
    return ticks / ticksPerBlinkPhase % 2 == 0 ? brightAlpha : dimAlpha;
}

// Takes a copy, because toggleCurrent() passes the file held in current, which is assigned to
// below, and stop() runs callbacks before that.
void MediaPreview::start (MediaFile media)
{
    stop();

    auto& loader = processor.sampleLoader;
    const auto tempoRatio = tempoRatioFor (media.data);

    // Without a tempo ratio, this condition also does the loading. On failure the preview stays
    // idle and current still holds the previous file.
    if (! isShortEnough (media.file) || (! tempoRatio && ! loader.loadConvertedFile (media.file, previewVoiceId)))
        return;

    repeats = media.data.isParsedLoop();
    current = std::move (media);

    if (! tempoRatio)
        return voiceLoaded();

    stretchLoader.start (loader, current->file, *tempoRatio,
                         [this] (const SampleSlotPtr& slot)
                         {
                             if (slot != nullptr && processor.sampleLoader.setVoice (previewVoiceId, slot))
                                 voiceLoaded();
                             else
                                 stop();
                         });
    setState (State::stretching);
}

std::optional<double> MediaPreview::tempoRatioFor (const MediaExplorerFileData& data) const
{
    const auto projectBpm = (int) processor.context.settings.get (setting::bpm);

    // A loop at 140 in a project at 120 gives 140 / 120, about 1.17. No value means that the file
    // is loaded without stretching.
    if (processor.loopPlayer.isRunning() && data.isParsedLoop() && data.bpm > 0 && data.bpm != projectBpm)
        return (double) data.bpm / projectBpm;

    return std::nullopt;
}

void MediaPreview::voiceLoaded()
{
    setVolume (volume);

    if (! repeats || ! processor.loopPlayer.isRunning())
        return play (0);

    // Remembers the beat under way: at position 7.4 this is 7, and the loop waits until the whole
    // part differs.
    lastBeat = std::floor (processor.loopPlayer.getPosition());
    setState (State::waitingForBeat);
}

void MediaPreview::pollBeat()
{
    const auto& transport = processor.loopPlayer;

    // Once the project has stopped no beat will come, so the loop starts from its beginning.
    if (! transport.isRunning())
        return play (0);

    // At 44100 Hz and 120 bpm a beat is 22050 samples, so a beat noticed at 8.02 starts the loop
    // 441 samples in. The test for a different beat, not a later one, also catches a position that
    // has jumped back.
    const double position = transport.getPosition();
    const double samplesPerBeat = processor.samplePlayer.getSampleRate() * 60.0 / transport.getCurrentBpm();

    // The timer always notices the beat late. Skipping that much of the first pass keeps the loop in time for good.
    if (const double beat = std::floor (position); beat != lastBeat)
        play (juce::roundToInt ((position - beat) * samplesPerBeat));
}

void MediaPreview::play (int startPosition)
{
    if (processor.samplePlayer.play (previewVoiceId, maxVelocity, startPosition, 0, repeats))
        setState (State::playing);
    else
        stop();
}

void MediaPreview::setState (State newState)
{
    state = newState;
    ticks = 0;

    if (state == State::idle)
        stopTimer();
    else
        startTimer (tickMs);

    onChange();
}

void MediaPreview::timerCallback()
{
    if (state == State::waitingForBeat)
        pollBeat();
    else if (isPlaying() && ! processor.samplePlayer.isBoxPlaying (previewVoiceId))
        stop();

    // Asked afresh, because the lines above may have changed the state. After stop() the count has
    // restarted and only reaches 1 here, so onChange is not called a second time.
    if (isPlaying())
        onProgress();
    else if (++ticks % ticksPerBlinkPhase == 0)
        onChange();
}
} // namespace quarvel
