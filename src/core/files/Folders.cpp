/*
 * Makes folders and lists what they hold. findFiles runs walkFolder with a visitor that collects
 * the matches, then passes the list to sortNaturally, since the walk itself promises no order.
 * walkFolder keeps the folders still to enter on a stack of its own instead of calling itself.
 */
#include "core/files/Folders.h"

#include "core/files/FilesystemPath.h"

#include <set>

namespace quarvel
{

juce::Result createFolder (const juce::File& folder)
{
    // A folder that appears between the check and the mkdir counts as made here, at every level of the path.
    std::error_code error;
    std::filesystem::create_directories (toFilesystemPath (folder), error);

    // Only the error code tells failure: the returned bool is also false for a folder that was
    // already there.
    if (error)
        return juce::Result::fail ("Cannot create folder " + folder.getFullPathName() + " (" + error.message() + ")");

    return juce::Result::ok();
}

void sortNaturally (juce::Array<juce::File>& files)
{
    std::stable_sort (files.begin(), files.end(),
                      [] (const juce::File& a, const juce::File& b)
                      { return a.getFullPathName().compareNatural (b.getFullPathName()) < 0; });
}

bool walkFolder (const juce::File& root, bool recursive, const std::function<bool (const juce::File&)>& visit,
                 HiddenFiles hidden)
{
    // Leaving out hidden entries also keeps the walk out of hidden subfolders, though not out of a
    // hidden root.
    const int wanted =
        juce::File::findFilesAndDirectories | (hidden == HiddenFiles::skip ? juce::File::ignoreHiddenFiles : 0);

    // Holds real paths, so that a link back to a parent is recognised and the walk ends.
    std::set<std::filesystem::path> entered;
    std::vector<juce::File> waiting { root };

    while (! waiting.empty())
    {
        const auto folder = waiting.back();
        waiting.pop_back();

        std::error_code error;
        const auto realPath = std::filesystem::canonical (toFilesystemPath (folder), error);

        // A folder that cannot be resolved is passed over without a report, so a missing root
        // still gives true.
        if (error || ! entered.insert (realPath).second)
            continue;

        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", wanted))
        {
            if (! entry.isDirectory() && ! visit (entry.getFile()))
                return false;

            if (entry.isDirectory() && recursive)
                waiting.push_back (entry.getFile());
        }
    }

    return true;
}

juce::Array<juce::File> findFiles (const juce::File& folder, const juce::String& extensions, bool recursive)
{
    juce::Array<juce::File> files;

    walkFolder (folder, recursive,
                [&] (const juce::File& file)
                {
                    if (file.hasFileExtension (extensions))
                        files.add (file);

                    // True even for a file left out, as false would end the walk.
                    return true;
                });

    sortNaturally (files);
    return files;
}

} // namespace quarvel
