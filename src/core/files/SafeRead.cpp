/*
 * Reads files through descriptors that are checked after opening. openChecked is the gate that
 * whyUnreadable, openRegularFile and, through the latter, readRegularFile pass: it yields either
 * an open descriptor or a reason. A descriptor that passes goes to a DescriptorInputStream, which
 * closes it when destroyed, or is closed at once by whyUnreadable. isRegularFile stands apart and
 * looks at the name without opening anything.
 */
#include "core/files/SafeRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel
{
namespace
{
/** Reads with pread, so that the position is its own and the end is where the file ended when it was opened. */
class DescriptorInputStream : public juce::InputStream
{
public:
    DescriptorInputStream (int openedFile, juce::int64 size) : descriptor (openedFile), length (size) {}
    ~DescriptorInputStream() override { ::close (descriptor); }

    juce::int64 getTotalLength() override { return length; }
    juce::int64 getPosition() override { return position; }
    bool isExhausted() override { return position >= length; }

    bool setPosition (juce::int64 newPosition) override
    {
        // Clamped rather than refused, which keeps `length - position` in read from going
        // negative.
        position = std::clamp<juce::int64> (newPosition, 0, length);
        return true;
    }

    int read (void* destination, int numBytes) override
    {
        // With length 10 and position 8, a request for 5 bytes is cut to 2; a negative request
        // becomes 0.
        const auto wanted = std::min<juce::int64> (std::max (numBytes, 0), length - position);
        auto* bytes = static_cast<char*> (destination);
        juce::int64 done = 0;

        while (done < wanted)
        {
            const auto numRead =
                ::pread (descriptor, bytes + done, static_cast<size_t> (wanted - done), position + done);

            if (numRead < 0 && errno == EINTR)
                continue;

            // Zero means that the file has shrunk since it was opened, less than zero an error;
            // either way the caller gets the count read so far.
            if (numRead <= 0)
                break;

            done += numRead;
        }

        position += done;
        return static_cast<int> (done);
    }

private:
    const int descriptor;
    const juce::int64 length;
    juce::int64 position = 0;
};

juce::String describeSize (juce::int64 bytes)
{
    return juce::File::descriptionOfSizeInBytes (bytes);
}

/** Opens without blocking, so that a FIFO with no writer cannot hold up the caller, then looks at what was opened. */
int openChecked (const juce::File& file, juce::int64 maxBytes, juce::int64& size, juce::String& reason)
{
    const auto name = file.getFullPathName();
    const auto descriptor = ::open (name.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status
    {
    };

    // fstat asks the descriptor, not the name, so the answer fits the file that will be read even
    // if the name has since passed to another. A size equal to maxBytes is accepted. Setting the
    // flags to 0 comes last and drops O_NONBLOCK, which only the opening needed.
    if (descriptor < 0)
        reason = "Cannot open " + name + " (" + juce::String (std::strerror (errno)) + ")";
    else if (::fstat (descriptor, &status) != 0 || ! S_ISREG (status.st_mode))
        reason = "Not a regular file: " + name;
    else if (status.st_size > maxBytes)
        reason = "Too large to read (" + describeSize (status.st_size) + ", at most " + describeSize (maxBytes)
                 + "): " + name;
    else if (::fcntl (descriptor, F_SETFL, 0) != 0)
        reason = "Cannot open " + name;

    // A refused file is closed here; on success the caller must close the descriptor.
    if (reason.isNotEmpty() && descriptor >= 0)
        ::close (descriptor);

    size = status.st_size;
    return reason.isEmpty() ? descriptor : -1;
}
} // namespace

bool isRegularFile (const juce::File& file)
{
    struct stat status
    {
    };
    return ::stat (file.getFullPathName().toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
}

// The answer holds only for the moment of the call, as the descriptor is not kept.
juce::String whyUnreadable (const juce::File& file, juce::int64 maxBytes)
{
    juce::String reason;
    juce::int64 size = 0;

    if (const auto descriptor = openChecked (file, maxBytes, size, reason); descriptor >= 0)
        ::close (descriptor);

    return reason;
}

std::unique_ptr<juce::InputStream> openRegularFile (const juce::File& file, juce::int64 maxBytes, juce::String* reason)
{
    juce::String why;
    juce::int64 size = 0;
    const auto descriptor = openChecked (file, maxBytes, size, why);

    // Written on success too, when it becomes empty and clears an older message.
    if (reason != nullptr)
        *reason = why;

    return descriptor >= 0 ? std::make_unique<DescriptorInputStream> (descriptor, size) : nullptr;
}

std::optional<juce::MemoryBlock> readRegularFile (const juce::File& file, juce::int64 maxBytes, juce::String* reason)
{
    const auto stream = openRegularFile (file, maxBytes, reason);

    if (stream == nullptr)
        return std::nullopt;

    juce::MemoryBlock bytes (static_cast<size_t> (stream->getTotalLength()));

    // A file that has shrunk since it was opened gives a short count and fails; an empty file
    // gives an empty block, not nullopt.
    if (stream->read (bytes.getData(), static_cast<int> (bytes.getSize())) != static_cast<int> (bytes.getSize()))
    {
        if (reason != nullptr)
            *reason = "Could not read " + file.getFullPathName();

        return std::nullopt;
    }

    return bytes;
}

} // namespace quarvel
