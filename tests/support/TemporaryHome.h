#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

namespace quarvel::test
{

/** The running test's home folder: empty when the test starts and deleted when it ends. */
inline juce::File home()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

/** Points the process's home at a new, empty folder for as long as it lives. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
    }

    ~TemporaryHome() { folder.deleteRecursively(); }

private:
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("quarvel-test-" + juce::Uuid().toString());
};

} // namespace quarvel::test
