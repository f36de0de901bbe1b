#include "core/files/StoredPaths.h"

#include "core/model/LaunchpadData.h"

namespace quarvel
{
namespace
{
juce::String withSlashes (const juce::String& path)
{
    return path.replaceCharacter ('\\', '/');
}

bool hasDriveLetter (const juce::String& path)
{
    return path.length() >= 3 && juce::CharacterFunctions::isLetter (path[0]) && path[1] == ':' && path[2] == '/';
}

/** True for an absolute path that this platform can open. */
bool isLocalPath (const juce::String& path)
{
    return isAbsoluteStoredPath (path) && juce::File::isAbsolutePath (path);
}

template <typename Rewrite>
bool rewriteBoxPaths (juce::var& launchpadData, const juce::File& folder, Rewrite rewrite)
{
    if (folder == juce::File())
        return false;

    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = boxIn (launchpadData, id); box.hasFile())
            boxRecordIn (launchpadData, id).setProperty (boxKey::filePath, rewrite (box.filePath()));

    return true;
}
} // namespace

bool isAbsoluteStoredPath (const juce::String& path)
{
    const auto normalised = withSlashes (path);
    return normalised.startsWithChar ('/') || hasDriveLetter (normalised);
}

juce::File resolveStoredPath (const juce::String& path, const juce::File& folder)
{
    const auto native = withSlashes (path).replaceCharacter ('/', juce::File::getSeparatorChar());

    if (isLocalPath (native))
        return native;

    // The leading "./" keeps JUCE from taking a name that starts with "~" for a home folder.
    return path.isEmpty() || folder == juce::File() ? juce::File() : folder.getChildFile ("./" + withSlashes (path));
}

juce::String toStoredPath (const juce::File& file)
{
    return withSlashes (file.getFullPathName());
}

juce::String toStoredPath (const juce::File& file, const juce::File& relativeToFolder)
{
    if (file == juce::File() || relativeToFolder == juce::File())
        return toStoredPath (file);

    return withSlashes (file.getRelativePathFrom (relativeToFolder));
}

juce::String storedFileName (const juce::String& path)
{
    return withSlashes (path).fromLastOccurrenceOf ("/", false, false);
}

bool makeBoxPathsRelative (juce::var& launchpadData, const juce::File& folder)
{
    return rewriteBoxPaths (launchpadData, folder,
                            [&] (const juce::String& path)
                            { return isLocalPath (path) ? toStoredPath (resolveStoredPath (path), folder) : path; });
}

bool makeBoxPathsAbsolute (juce::var& launchpadData, const juce::File& folder)
{
    return rewriteBoxPaths (launchpadData, folder,
                            [&] (const juce::String& path) {
                                return isAbsoluteStoredPath (path) ? path
                                                                   : toStoredPath (resolveStoredPath (path, folder));
                            });
}

} // namespace quarvel
