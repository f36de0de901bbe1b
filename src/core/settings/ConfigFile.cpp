#include "core/settings/ConfigFile.h"

#include "core/Values.h"
#include "core/Version.h"
#include "core/files/FilesystemPath.h"
#include "core/files/Folders.h"
#include "core/files/SafeRead.h"
#include "core/files/SafeWrite.h"
#include "core/files/StoredPaths.h"
#include "core/settings/IniLines.h"
#include "core/settings/SettingKeys.h"

namespace quarvel
{
namespace
{
constexpr int minConvertDelay = 1;
constexpr int maxConvertDelay = 60;
/** Many times what the settings take, even with thousands of explorer folders; a larger file is no config.ini. */
constexpr juce::int64 maxIniBytes = 16 << 20;

juce::String unquote (const juce::String& value)
{
    return value.startsWithChar ('"') && value.endsWithChar ('"') ? value.substring (1, value.length() - 1) : value;
}

int readWindowScale (const juce::String& text)
{
    const auto& rules = settingsTable()[setting::windowScale.index].rules;
    const auto scale = readInt (text, 0);

    return scale >= rules.min && scale <= rules.max ? scale : ConfigValues::defaultWindowScale;
}

/** The text of a setting's value. In the list of media folders, a folder that holds the character 0 costs only
    itself. */
std::optional<juce::String> valueText (const juce::String& key, std::string_view bytes)
{
    if (key != "mediaExplorerFolders")
        return iniText (bytes);

    juce::StringArray folders;

    for (auto rest = bytes;;)
    {
        const auto end = std::min (rest.find (ConfigValues::folderSeparator), rest.size());

        if (const auto folder = iniText (rest.substr (0, end)))
            folders.add (*folder);

        if (end == rest.size())
            return folders.joinIntoString (ConfigValues::folderSeparator);

        rest.remove_prefix (end + std::string_view (ConfigValues::folderSeparator).size());
    }
}

/** False for a key that is no setting. */
bool readLine (ConfigValues& values, const juce::String& key, const juce::String& storedValue)
{
    const auto value = withStrayBytes (storedValue);

    if (key == "cacheFolder")
        values.cacheFolder = juce::File::isAbsolutePath (value) ? juce::File (value) : juce::File();
    else if (key == "theme")
        values.theme = value;
    else if (key == "lastLoopFolder")
        values.lastLoopFolder = value;
    else if (key == "lastSampleFolder")
        values.lastSampleFolder = value;
    else if (key == "windowScale")
        values.windowScale = readWindowScale (value);
    else if (key == "autoConvertTempo")
        values.autoConvertTempo = value == "1" || value.equalsIgnoreCase ("true");
    else if (key == "autoConvertDelay")
        values.autoConvertDelay = readInt (value, ConfigValues::defaultConvertDelay, minConvertDelay, maxConvertDelay);
    else if (key == "mediaExplorerFolders")
        values.mediaExplorerFolders = value;
    else
        return false;

    return true;
}
} // namespace

std::optional<ConfigValues> ConfigValues::parse (std::string_view bytes)
{
    ConfigValues values;
    auto holdsText = false, holdsSettings = false;

    forEachIniLine (bytes,
                    [&] (std::string_view line)
                    {
                        const auto equals = line.find ('=');
                        const auto key = iniText (line.substr (0, equals));
                        const auto value = key && equals != line.npos
                                               ? valueText (key->trim(), line.substr (equals + 1))
                                               : std::nullopt;

                        // A line that holds what no text can is text all the same, but no setting.
                        holdsText |= ! key || key->trim().isNotEmpty() || equals != line.npos;

                        if (key && value && equals > 0)
                            holdsSettings |= readLine (values, key->trim(), unquote (value->trim()));
                    });

    return holdsSettings || ! holdsText ? std::optional (values) : std::nullopt;
}

juce::String ConfigValues::toText() const
{
    juce::StringArray lines { "cacheFolder=" + cacheFolder.getFullPathName(),
                              "theme=" + theme,
                              "lastLoopFolder=" + lastLoopFolder,
                              "lastSampleFolder=" + lastSampleFolder,
                              "windowScale=" + juce::String (windowScale),
                              "autoConvertTempo=" + juce::String (autoConvertTempo ? 1 : 0),
                              "autoConvertDelay=" + juce::String (autoConvertDelay),
                              "mediaExplorerFolders=" + mediaExplorerFolders.value_or ("") };

    // A line break in a folder's name must not start a setting of its own. The stand-ins go in first: a text that is
    // rebuilt character by character loses the bytes that they stand for.
    for (auto& line : lines)
        line = withByteStandIns (line).removeCharacters ("\r\n");

    return lines.joinIntoString ("\r\n");
}

ConfigFile::ConfigFile()
    : folder (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (productName)),
      iniFile (folder.getChildFile ("config.ini"))
{
    const auto prepared = initConfigFolder();
    lastError = prepared.getErrorMessage();
    iniWritable = prepared.wasOk();

    current = iniWritable ? readConfigFile().value_or (defaultValues()) : defaultValues();

    if (iniWritable)
        writeConfigFile (current);

    // Folders that nothing writes for a while would keep what killed writers left there until then.
    for (const auto& ownFolder : { folder, current.cacheFolder })
        removeStaleTemporaries (ownFolder);
}

bool ConfigFile::change (const std::function<void (ConfigValues&)>& edit)
{
    edit (current);

    if (! iniWritable)
        return false;

    // A file that has gone, or has been set aside, took what other instances stored with it: what this one holds is
    // all there is.
    auto stored = readConfigFile();

    if (stored)
        edit (*stored);

    return writeConfigFile (stored.value_or (current));
}

juce::Result ConfigFile::initConfigFolder() const
{
    const auto isOrBecomesFolder = [] (const juce::File& file) { return createFolder (file).wasOk(); };

    if (const auto appData = folder.getParentDirectory(); ! isOrBecomesFolder (appData))
        return juce::Result::fail ("App data folder does not exists: " + appData.getFullPathName());

    if (! isOrBecomesFolder (folder))
        return juce::Result::fail ("Could not create app data folder: " + folder.getFullPathName());

    if (iniFile.create().failed())
        return juce::Result::fail ("Could not create ini file: " + iniFile.getFullPathName());

    if (! iniFile.hasWriteAccess())
        return juce::Result::fail ("No write access to ini file: " + iniFile.getFullPathName());

    return juce::Result::ok();
}

std::optional<ConfigValues> ConfigFile::readConfigFile()
{
    std::error_code error;

    if (! std::filesystem::exists (toFilesystemPath (iniFile), error))
        return {};

    juce::String reason;
    const auto bytes = readRegularFile (iniFile, maxIniBytes, &reason);

    if (! bytes)
    {
        setAside (reason);
        return {};
    }

    auto values = ConfigValues::parse ({ static_cast<const char*> (bytes->getData()), bytes->getSize() });

    // Whatever it is, written over it would be gone.
    if (! values)
    {
        setAside ("No settings could be read from " + iniFile.getFullPathName());
        return {};
    }

    if (! values->cacheFolder.isDirectory())
        values->cacheFolder = defaultCacheFolder();

    return values;
}

ConfigValues ConfigFile::defaultValues()
{
    ConfigValues values;
    values.cacheFolder = defaultCacheFolder();
    return values;
}

void ConfigFile::setAside (const juce::String& reason)
{
    // Renamed, not replaced: whatever it is, it may hold settings that the user wants back.
    const auto aside = iniFile.getSiblingFile ("config-unreadable.ini").getNonexistentSibling (true);
    std::error_code error;
    std::filesystem::rename (toFilesystemPath (iniFile), toFilesystemPath (aside), error);

    setAsideNote = lastError =
        error ? reason + ". It could not be moved aside: " + juce::String (error.message())
              : reason + ". It was kept as " + aside.getFullPathName() + ", and the defaults are used.";
}

bool ConfigFile::writeConfigFile (const ConfigValues& values)
{
    const auto text = values.toText();
    const auto written = writeFile (iniFile, text.toRawUTF8(), text.getNumBytesAsUTF8());

    if (written.failed())
        lastError = written.getErrorMessage();

    return written.wasOk();
}

juce::File ConfigFile::defaultCacheFolder()
{
    const auto cache = folder.getChildFile ("cache");

    if (createFolder (cache).failed() && lastError.isEmpty())
        lastError = "Could not create cache folder: " + cache.getFullPathName();

    return cache;
}

} // namespace quarvel
