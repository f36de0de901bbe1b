#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string_view>

namespace quarvel
{

/** The choices that outlive every project. */
struct ConfigValues
{
    static constexpr int defaultWindowScale = 10000;
    static constexpr int defaultConvertDelay = 5;

    /** The typed reader of config.ini. It leaves `cacheFolder` empty unless the text names an absolute path. A line
        that cannot be read costs only itself, and so does a media folder; nothing for a file that holds text but not
        one setting, such as one in an encoding of its own or no text at all. */
    static std::optional<ConfigValues> parse (std::string_view bytes);
    juce::String toText() const;

    juce::File cacheFolder;
    juce::String theme;
    juce::String lastLoopFolder;
    juce::String lastSampleFolder;
    int windowScale = defaultWindowScale; ///< in ten-thousandths
    bool autoConvertTempo = true;
    int autoConvertDelay = defaultConvertDelay; ///< in seconds

    static constexpr auto folderSeparator = ";";

    /** Joined with `folderSeparator`. Nothing until the list has been set, which is how the explorer knows to offer
        its defaults. */
    std::optional<juce::String> mediaExplorerFolders;
};

/** The application folder and the config.ini in it, which all instances share. Message thread.
    No problem here stops an instance: it goes on with the default values. A config.ini that cannot be read is renamed
    aside, never overwritten, and `errorText` tells where it went. */
class ConfigFile
{
public:
    ConfigFile();

    const ConfigValues& values() const { return current; }

    /** Applies a change here and to a fresh reading of the file, so that what other instances stored survives.
        The function is called once for each, and the file gets what this instance holds when there is nothing to
        read. False means the file could not be written; `errorText` says why. */
    bool change (const std::function<void (ConfigValues&)>&);

    const juce::File& appFolder() const { return folder; }
    const juce::String& errorText() const { return lastError; }

    /** Once, what became of a config.ini that could not be read, for the first window to tell. */
    juce::String takeSetAsideNote() { return std::exchange (setAsideNote, {}); }

private:
    juce::Result initConfigFolder() const;
    /** Nothing when there is no file, or none that can be read. */
    std::optional<ConfigValues> readConfigFile();
    ConfigValues defaultValues();
    void setAside (const juce::String& reason);
    bool writeConfigFile (const ConfigValues&);
    juce::File defaultCacheFolder();

    const juce::File folder, iniFile;
    ConfigValues current;
    juce::String lastError, setAsideNote;
    bool iniWritable = false;
};

} // namespace quarvel
