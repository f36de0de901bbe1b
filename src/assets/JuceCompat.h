#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_graphics/juce_graphics.h>

#include <type_traits>

// Everything that JUCE 7 and JUCE 8, and the libraries that come with each, spell differently.
#if JUCE_MAJOR_VERSION >= 8
namespace juce::detail
{
class MessageThread;
}
#else
namespace juce
{
class MessageThread;
}
#endif

namespace quarvel
{

/** A font of an embedded typeface. */
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (typeface).withHeight (height));
#else
    return juce::Font (typeface).withHeight (height);
#endif
}

/** The width of one line of text, in pixels. */
inline float textWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

/** A writer of the format on the stream. The writer takes the stream when it can be made, and leaves it otherwise.
    JUCE 8 releases after Debian's 8.0.6 take the settings as options, and deprecate the list of arguments. */
inline std::unique_ptr<juce::AudioFormatWriter> makeWriter (juce::AudioFormat& format,
                                                            std::unique_ptr<juce::OutputStream>& stream,
                                                            double sampleRate, int channels, int bitsPerSample,
                                                            int qualityOption)
{
#if __has_include(<juce_audio_formats/format/juce_AudioFormatWriterOptions.h>)
    return format.createWriterFor (stream, juce::AudioFormatWriterOptions()
                                               .withSampleRate (sampleRate)
                                               .withNumChannels (channels)
                                               .withBitsPerSample (bitsPerSample)
                                               .withQualityOptionIndex (qualityOption));
#else
    std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        stream.get(), sampleRate, static_cast<unsigned int> (channels), bitsPerSample, {}, qualityOption));

    if (writer != nullptr)
        juce::ignoreUnused (stream.release()); // The writer owns it now.

    return writer;
#endif
}

/** TagLib's FLAC file on a stream, without its audio properties. TagLib 2 takes the frame factory last and
    deprecates the order that TagLib 1 alone knows; a template, so that only its users need TagLib's headers. */
template <typename FlacFile, typename Stream, typename FrameFactory>
FlacFile openFlacFile (Stream* stream, FrameFactory* frameFactory)
{
    constexpr bool readAudioProperties = false;

    if constexpr (std::is_constructible_v<FlacFile, Stream*, bool>)
        return FlacFile (stream, readAudioProperties, {}, frameFactory);
    else
        return FlacFile (stream, frameFactory, readAudioProperties);
}

/** Whether the VST3 wrapper hands the host each SysEx message without its F0 and F7, as it did before JUCE 7.0.10. */
inline constexpr bool vst3WrapperDropsSysExFraming = JUCE_VERSION < 0x07000a;

/** JSON text as JUCE writes it, with every character past ASCII escaped, as JUCE 7 always writes it: JUCE 8 writes
    UTF-8 unless told, and a project's text must be the same whichever version saved it, with the stand-ins of a file
    name's stray bytes kept as escapes. A template, so that the branch for the other version is never compiled. Use
    `toJson`, which mends what JUCE writes that other readers refuse. */
template <typename Json = juce::JSON>
juce::String juceJson (const juce::var& value, bool allOnOneLine = false)
{
    if constexpr (requires { typename Json::FormatOptions; })
        return Json::toString (value,
                               typename Json::FormatOptions {}
                                   .withSpacing (allOnOneLine ? Json::Spacing::singleLine : Json::Spacing::multiLine)
                                   .withEncoding (Json::Encoding::ascii));
    else
        return Json::toString (value, allOnOneLine);
}

/** JUCE's VST3 wrapper runs the message loop on a thread of its own until a host's thread takes the loop. JUCE 8 moved
    the class into `detail`; its header needs JUCE's X headers (see `plugin/JuceMessageThread.cpp`). */
#if JUCE_MAJOR_VERSION >= 8
#define QUARVEL_JUCE_MESSAGE_THREAD_HEADER <juce_audio_plugin_client/detail/juce_LinuxMessageThread.h>
using JucePluginMessageThread = juce::detail::MessageThread;
#else
#define QUARVEL_JUCE_MESSAGE_THREAD_HEADER <juce_audio_plugin_client/utility/juce_LinuxMessageThread.h>
using JucePluginMessageThread = juce::MessageThread;
#endif

/** JUCE's call into its own loop for a file descriptor, as a plug-in host makes it. JUCE 8 renamed its header. */
#if JUCE_MAJOR_VERSION >= 8
#define QUARVEL_JUCE_EVENT_LOOP_HEADER <juce_events/native/juce_EventLoopInternal_linux.h>
#else
#define QUARVEL_JUCE_EVENT_LOOP_HEADER <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

} // namespace quarvel
