#pragma once

#include <juce_core/juce_core.h>

#include <mutex>

namespace quarvel
{
/** What a job tells the interface while it runs. The worker writes and the message thread reads. */
class LoadProgress
{
public:
    void setTitle (const juce::String& text) { write (title, text); }
    void setFile (const juce::String& text) { write (file, text); }

    /** For a new job: no title, no file, no count. */
    void clear()
    {
        const std::scoped_lock lock (mutex);
        title = file = {};
        finished = total = 0;
    }

    /** Of a job with several boxes, how many are done. The file then tells the count as well. */
    void setFinished (int boxes, int ofTotal)
    {
        const std::scoped_lock lock (mutex);
        finished = boxes;
        total = ofTotal;
    }

    juce::String getTitle() const { return read (title); }

    juce::String getFile() const
    {
        const std::scoped_lock lock (mutex);
        return total > 1 ? file + " (" + juce::String (finished) + " of " + juce::String (total) + ")" : file;
    }

    void addWrittenFile (const juce::File& convertedFile)
    {
        const std::scoped_lock lock (mutex);
        writtenFiles.add (convertedFile);
    }

    /** The cache files written since the last call, oldest first. */
    juce::Array<juce::File> takeWrittenFiles()
    {
        const std::scoped_lock lock (mutex);
        return std::exchange (writtenFiles, {});
    }

private:
    void write (juce::String& field, const juce::String& text)
    {
        const std::scoped_lock lock (mutex);
        field = text;
    }

    juce::String read (const juce::String& field) const
    {
        const std::scoped_lock lock (mutex);
        return field;
    }

    mutable std::mutex mutex;
    juce::String title, file;
    int finished = 0, total = 0;
    juce::Array<juce::File> writtenFiles;
};
} // namespace quarvel
