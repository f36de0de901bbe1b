#include "core/files/SafeWrite.h"

#include "core/files/FilesystemPath.h"
#include "core/files/SafeRead.h"

#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel
{
namespace
{
namespace fs = std::filesystem;

constexpr auto temporaryPrefix = ".qv";
constexpr int uuidDigits = 32;
constexpr int maxNameAttempts = 8;

/** A temporary file that no write has touched for this long belongs to a writer that was killed. */
const auto staleAge = juce::RelativeTime::hours (1);

/** Writes straight to a file that this process opened, and remembers whether anything failed. */
class DescriptorStream : public juce::OutputStream
{
public:
    explicit DescriptorStream (int openedFile) : descriptor (openedFile) {}
    ~DescriptorStream() override { ::close (descriptor); }

    bool write (const void* data, size_t size) override
    {
        for (auto* bytes = static_cast<const char*> (data); size > 0 && ! failed;)
        {
            const auto written = ::write (descriptor, bytes, size);

            if (written < 0 && errno == EINTR)
                continue;

            if (! check (written > 0))
                break;

            bytes += written;
            size -= static_cast<size_t> (written);
        }

        return ! failed;
    }

    bool setPosition (juce::int64 position) override { return check (::lseek (descriptor, position, SEEK_SET) >= 0); }
    juce::int64 getPosition() override { return ::lseek (descriptor, 0, SEEK_CUR); }
    void flush() override {}

    bool failed = false;
    int error = 0;

private:
    bool check (bool succeeded)
    {
        if (! succeeded && ! failed)
        {
            failed = true;
            error = errno;
        }

        return succeeded;
    }

    const int descriptor;
};

/** Forwards to another stream and remembers whether anything failed. */
class CheckedStream : public juce::OutputStream
{
public:
    explicit CheckedStream (juce::OutputStream& destination) : stream (destination) {}

    bool write (const void* data, size_t size) override { return check (size == 0 || stream.write (data, size)); }
    bool setPosition (juce::int64 position) override { return check (stream.setPosition (position)); }
    juce::int64 getPosition() override { return stream.getPosition(); }
    void flush() override {}

    bool failed = false;

private:
    bool check (bool succeeded)
    {
        failed |= ! succeeded;
        return succeeded;
    }

    juce::OutputStream& stream;
};

/** The temporary files that replaceFile has made and not yet given up: the only existing files that writeNewFile
    fills, and the only ones that a failure deletes. */
class Reservations
{
public:
    void add (const juce::File& file)
    {
        const std::scoped_lock lock (mutex);
        files.insert (file.getFullPathName());
    }

    bool take (const juce::File& file)
    {
        const std::scoped_lock lock (mutex);
        return files.erase (file.getFullPathName()) > 0;
    }

    bool contains (const juce::File& file)
    {
        const std::scoped_lock lock (mutex);
        return files.contains (file.getFullPathName());
    }

private:
    std::mutex mutex;
    std::set<juce::String> files;
};

Reservations& reservations()
{
    static Reservations instance;
    return instance;
}

juce::Result failure (const juce::String& what, const juce::File& file, const juce::String& reason)
{
    return juce::Result::fail (what + file.getFullPathName() + (reason.isEmpty() ? "" : " (" + reason + ")"));
}

juce::String describe (int error)
{
    return juce::String (std::strerror (error));
}

/** The file that a chain of links ends in, so that saving through a link changes that file and keeps the link. */
juce::File followLinks (juce::File file)
{
    constexpr int maxLinks = 16;

    for (int i = 0; i < maxLinks && file.isSymbolicLink(); ++i)
        file = file.getLinkedTarget();

    return file;
}

/** Exactly the names that reserveTemporary gives: the prefix, a number of 32 lower-case hexadecimal digits and the
    target's extension, if any, which holds no other full stop. */
bool isOurTemporaryName (const juce::String& name)
{
    const auto rest = name.substring (juce::String (temporaryPrefix).length());
    const auto digits = rest.substring (0, uuidDigits), extension = rest.substring (uuidDigits);

    return name.startsWith (temporaryPrefix) && digits.length() == uuidDigits
           && digits.containsOnly ("0123456789abcdef") && (extension.isEmpty() || extension.lastIndexOfChar ('.') == 0);
}

/** Creates a file that must not exist yet; -1 with errno set when it cannot. */
int createExclusively (const juce::File& file)
{
    return ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}

/** A new, empty file beside the target, with the target's extension so that format checks recognise it. */
std::optional<juce::File> reserveTemporary (const juce::File& target, const juce::File& named)
{
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt)
    {
        const auto temporary =
            named != juce::File()
                ? named
                : target.getSiblingFile (temporaryPrefix + juce::Uuid().toString() + target.getFileExtension());

        if (const auto descriptor = createExclusively (temporary); descriptor >= 0)
        {
            ::close (descriptor);
            reservations().add (temporary);
            return temporary;
        }

        if (errno != EEXIST || named != juce::File())
            return std::nullopt;
    }

    return std::nullopt;
}

juce::Result fill (int descriptor, const juce::File& nameInMessages,
                   const std::function<juce::Result (juce::OutputStream&)>& write)
{
    DescriptorStream stream (descriptor);
    CheckedStream checked (stream);
    const auto result = write (checked);

    if (checked.failed || stream.failed)
        return failure ("Could not write file: ", nameInMessages, stream.failed ? describe (stream.error) : "");

    return result;
}

juce::Result writeInto (const juce::File& file, const juce::File& nameInMessages,
                        const std::function<juce::Result (juce::OutputStream&)>& write)
{
    // The empty file that replaceFile reserved is filled; any other file that exists is someone else's.
    const auto descriptor = reservations().contains (file) ? ::open (file.getFullPathName().toRawUTF8(),
                                                                     O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW)
                                                           : createExclusively (file);

    if (descriptor < 0)
        return failure (cannotCreateFile, nameInMessages, errno == EEXIST ? "it exists" : describe (errno));

    return fill (descriptor, nameInMessages, write);
}

juce::Result commit (const juce::File& temporary, const juce::File& target)
{
    const auto descriptor = ::open (temporary.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);

    // Waits for the disk, so a power cut cannot leave the new name on unwritten data.
    if (descriptor < 0 || ::fsync (descriptor) != 0)
    {
        const auto error = errno;

        if (descriptor >= 0)
            ::close (descriptor);

        return failure ("Could not write file: ", target, describe (error));
    }

    ::close (descriptor);
    std::error_code error;

    // A link that is replaced lends the new file nothing.
    if (const auto old = fs::symlink_status (toFilesystemPath (target), error); fs::is_regular_file (old))
        fs::permissions (toFilesystemPath (temporary), old.permissions(), error);

    fs::rename (toFilesystemPath (temporary), toFilesystemPath (target), error);
    return error ? failure ("Could not replace file: ", target, error.message()) : juce::Result::ok();
}
} // namespace

void removeStaleTemporaries (const juce::File& folder)
{
    if (! folder.isDirectory())
        return;

    const auto oldest = juce::Time::getCurrentTime() - staleAge;

    for (const auto& entry :
         juce::RangedDirectoryIterator (folder, false, juce::String (temporaryPrefix) + "*", juce::File::findFiles))
    {
        const auto& file = entry.getFile();

        if (isOurTemporaryName (file.getFileName()) && ! file.isSymbolicLink() && isRegularFile (file)
            && entry.getModificationTime() < oldest && ! reservations().contains (file))
            file.deleteFile();
    }
}

juce::Result replaceFile (const juce::File& targetOrLink,
                          const std::function<juce::Result (const juce::File&)>& produce,
                          const juce::File& namedTemporary, AtALink atALink)
{
    const auto target = atALink == AtALink::follow ? followLinks (targetOrLink) : targetOrLink;

    if (target == juce::File())
        return failure (cannotCreateFile, target, "no file named");

    // What a link that is to be replaced leads to does not matter: it is neither read nor written.
    if (! (atALink == AtALink::replace && target.isSymbolicLink()))
    {
        if (target.isDirectory())
            return failure (cannotCreateFile, target, "it is a folder");

        if (target.exists() && ! isRegularFile (target))
            return failure (cannotCreateFile, target, "it is not a regular file");

        if (target.exists() && ! target.hasWriteAccess())
            return failure (cannotCreateFile, target, "it is read-only");
    }

    removeStaleTemporaries (target.getParentDirectory());
    const auto temporary = reserveTemporary (target, namedTemporary);

    if (! temporary)
        return failure (cannotCreateFile, target, describe (errno));

    auto result = produce (*temporary);

    if (result.wasOk())
        result =
            isRegularFile (*temporary) ? commit (*temporary, target) : failure ("Could not write file: ", target, {});

    if (reservations().take (*temporary) && result.failed())
        temporary->deleteFile();

    return result;
}

juce::Result writeFile (const juce::File& target, const std::function<juce::Result (juce::OutputStream&)>& write,
                        AtALink atALink)
{
    return replaceFile (
        target, [&] (const juce::File& temporary) { return writeInto (temporary, target, write); }, {}, atALink);
}

juce::Result writeFile (const juce::File& target, const void* data, size_t numBytes)
{
    return writeFile (target,
                      [=] (juce::OutputStream& stream)
                      {
                          stream.write (data, numBytes);
                          return juce::Result::ok();
                      });
}

juce::Result writeNewFile (const juce::File& file, const std::function<juce::Result (juce::OutputStream&)>& write)
{
    return writeInto (file, file, write);
}

std::unique_ptr<juce::OutputStream> borrowStream (juce::OutputStream& stream)
{
    return std::make_unique<CheckedStream> (stream);
}

} // namespace quarvel
