/*
 * Reads and writes named text fields through TagLib. Reading opens the file itself as read-only,
 * while writing edits a copy in memory and returns its bytes, leaving the file alone. Both go
 * through openTag, which picks the container by file extension and hands the container and its tag
 * to a callback. The type of the tag then selects the matching getField or setField overload. Both
 * hold tagLibMutex for as long as TagLib objects are in use.
 */
#include "samples/metadata/FreeFormTags.h"

#include "assets/JuceCompat.h"
#include "core/files/FilesystemPath.h"
#include "core/files/SafeRead.h"
#include "samples/audio/AudioStream.h"

#include <taglib/aifffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfilestream.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <mutex>

namespace quarvel
{
namespace
{
using TagLib::ID3v2::UserTextIdentificationFrame;

// TagLib's shared empty values and factories are not safe to use from two threads at once.
std::mutex tagLibMutex;

TagLib::String toTagLib (const juce::String& text)
{
    return { text.toStdString(), TagLib::String::UTF8 };
}

juce::String getField (TagLib::Ogg::XiphComment& tag, const TagLib::String& name)
{
    // A comment field can hold several values, and the first one is taken.
    const auto values = tag.fieldListMap().find (name);
    const auto found = values != tag.fieldListMap().end() && ! values->second.isEmpty();
    return found ? juce::String::fromUTF8 (values->second.front().toCString (true)) : juce::String();
}

juce::String getField (TagLib::ID3v2::Tag& tag, const TagLib::String& name)
{
    // The frame's first text is its name.
    const auto* frame = UserTextIdentificationFrame::find (&tag, name);
    // A frame that has a name but no value counts as missing.
    const auto found = frame != nullptr && frame->fieldList().size() > 1;
    return found ? juce::String::fromUTF8 (frame->fieldList()[1].toCString (true)) : juce::String();
}

void setField (TagLib::Ogg::XiphComment& tag, const TagLib::String& name, const TagLib::String& value)
{
    // By default addField replaces the values already under this name, so nothing has to be
    // removed first.
    tag.addField (name, value);
}

void setField (TagLib::ID3v2::Tag& tag, const TagLib::String& name, const TagLib::String& value)
{
    // Several frames may share a name and addFrame does not replace any, so all of them are
    // removed before the new one goes in. The tag owns the new frame and deletes it.
    while (auto* old = UserTextIdentificationFrame::find (&tag, name))
        tag.removeFrame (old);

    tag.addFrame (new UserTextIdentificationFrame (name, { value }, TagLib::String::UTF8));
}

bool canHoldFreeFormTags (const juce::File& file)
{
    // Has to be checked before openTag, whose last branch takes whatever is neither Ogg nor FLAC
    // to be AIFF.
    return file.hasFileExtension ("ogg;flac;aif;aiff");
}

/** Opens the stream as the format that the file's name gives, and calls use (container, tag) when that works. */
template <typename Use>
void openTag (const juce::File& file, TagLib::IOStream& stream, Use use)
{
    constexpr bool readAudioProperties = false;

    if (file.hasFileExtension ("ogg"))
    {
        if (TagLib::Ogg::Vorbis::File ogg (&stream, readAudioProperties); ogg.isValid() && ogg.tag() != nullptr)
            use (ogg, *ogg.tag());
    }
    else if (file.hasFileExtension ("flac"))
    {
        // Passing true creates a comment block when the file has none, so the pointer can be
        // dereferenced. During a read that block exists in memory only.
        if (auto flac = openFlacFile<TagLib::FLAC::File> (&stream, TagLib::ID3v2::FrameFactory::instance());
            flac.isValid())
            use (flac, *flac.xiphComment (true));
    }
    else if (TagLib::RIFF::AIFF::File aiff (&stream, readAudioProperties); aiff.isValid() && aiff.tag() != nullptr)
    {
        use (aiff, *aiff.tag());
    }
}
} // namespace

juce::String readFreeFormTag (const juce::File& file, const juce::String& name)
{
    // Done before the lock is taken, so that files without such tags do not wait for other
    // threads.
    if (! canHoldFreeFormTags (file) || whyUnreadable (file, maxAudioFileBytes).isNotEmpty())
        return {};

    const std::scoped_lock lock (tagLibMutex);
    constexpr bool readOnly = true;
    // Kept in a variable so that the characters outlive the construction of the stream.
    const auto path = toFilesystemPath (file);
    TagLib::FileStream stream (path.c_str(), readOnly);
    juce::String value;

    if (stream.isOpen())
        openTag (file, stream, [&] (auto&, auto& tag) { value = getField (tag, toTagLib (name)); });

    return value;
}

std::optional<juce::MemoryBlock> withFreeFormTags (const juce::File& file, const juce::StringPairArray& fields)
{
    const auto original = canHoldFreeFormTags (file) ? readRegularFile (file, maxAudioFileBytes) : std::nullopt;

    if (! original)
        return std::nullopt;

    const auto& bytes = *original;
    const std::scoped_lock lock (tagLibMutex);
    // TagLib works on its own copy of the bytes, and save() below writes into this stream.
    TagLib::ByteVectorStream stream (TagLib::ByteVector (bytes.begin(), (unsigned int) bytes.getSize()));
    auto saved = false;

    openTag (file, stream,
             [&] (auto& container, auto& tag)
             {
                 for (const auto& name : fields.getAllKeys())
                     setField (tag, toTagLib (name), toTagLib (fields[name]));

                 // Stays false when openTag never makes the call, so a file that does not parse
                 // ends up as nullopt as well.
                 saved = container.save();
             });

    if (! saved)
        return std::nullopt;

    // Copied out because the stream and its data end with this function.
    return juce::MemoryBlock (stream.data()->data(), stream.data()->size());
}
} // namespace quarvel
