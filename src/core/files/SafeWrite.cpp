#include "core/files/SafeWrite.h"

#include "core/files/FilesystemPath.h"

namespace quarvel
{
namespace
{
namespace fs = std::filesystem;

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

/** The file that a chain of links ends in, so that saving through a link changes that file and keeps the link. */
juce::File followLinks (juce::File file)
{
    constexpr int maxLinks = 16;

    for (int i = 0; i < maxLinks && file.isSymbolicLink(); ++i)
        file = file.getLinkedTarget();

    return file;
}

juce::Result failure (const juce::String& what, const juce::File& file, const juce::String& reason)
{
    return juce::Result::fail (what + file.getFullPathName() + (reason.isEmpty() ? "" : " (" + reason + ")"));
}

juce::Result fill (const juce::File& file, const juce::File& nameInMessages,
                   const std::function<juce::Result (juce::OutputStream&)>& write)
{
    // Unbuffered, because FileOutputStream loses the failure of a write that it deferred.
    juce::FileOutputStream stream (file, 0);

    if (stream.failedToOpen())
        return failure (cannotCreateFile, nameInMessages, stream.getStatus().getErrorMessage());

    CheckedStream checked (stream);
    const auto result = write (checked);

    if (checked.failed || stream.getStatus().failed())
        return failure ("Could not write file: ", nameInMessages, stream.getStatus().getErrorMessage());

    return result;
}

juce::Result commit (const juce::File& temporary, const juce::File& target)
{
    {
        juce::FileOutputStream stream (temporary, 0);
        stream.flush(); // waits for the disk, so a power cut cannot leave the new name on unwritten data

        if (stream.getStatus().failed())
            return failure ("Could not write file: ", target, stream.getStatus().getErrorMessage());
    }

    std::error_code error;

    if (const auto old = fs::status (toFilesystemPath (target), error); fs::exists (old))
        fs::permissions (toFilesystemPath (temporary), old.permissions(), error);

    fs::rename (toFilesystemPath (temporary), toFilesystemPath (target), error);
    return error ? failure ("Could not replace file: ", target, error.message()) : juce::Result::ok();
}
} // namespace

juce::Result replaceFile (const juce::File& targetOrLink,
                          const std::function<juce::Result (const juce::File&)>& produce,
                          const juce::File& namedTemporary)
{
    const auto target = followLinks (targetOrLink);

    if (target == juce::File() || target.isDirectory() || (target.exists() && ! target.hasWriteAccess()))
        return failure (cannotCreateFile, target, {});

    const auto temporary = namedTemporary != juce::File()
                               ? namedTemporary
                               : target.getSiblingFile (".qv" + juce::Uuid().toString() + target.getFileExtension());

    auto result = produce (temporary);

    if (result.wasOk())
        result = temporary.existsAsFile() ? commit (temporary, target) : failure ("Could not write file: ", target, {});

    if (result.failed())
        temporary.deleteFile();

    return result;
}

juce::Result writeFile (const juce::File& target, const std::function<juce::Result (juce::OutputStream&)>& write)
{
    return replaceFile (target, [&] (const juce::File& temporary) { return fill (temporary, target, write); });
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
    return file.exists() ? failure (cannotCreateFile, file, "it exists") : fill (file, file, write);
}

std::unique_ptr<juce::OutputStream> borrowStream (juce::OutputStream& stream)
{
    return std::make_unique<CheckedStream> (stream);
}

} // namespace quarvel
