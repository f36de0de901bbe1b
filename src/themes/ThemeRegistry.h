#pragma once

#include "themes/Theme.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace quarvel::kx
{
class ThemeListener;

/** Owns the Dark and Light themes and knows which one is active. There is one per process, so the last choice made
    by any instance holds for all of them. Any thread but the audio thread may select; any thread may read. */
class ThemeRegistry
{
public:
    static constexpr const char* darkName = "Dark";
    static constexpr const char* lightName = "Light";

    static constexpr int darkIndex = 0;
    static constexpr int lightIndex = 1;
    static constexpr int defaultIndex = darkIndex;

    static ThemeRegistry& getInstance();

    /** The theme and its records stay valid, and unchanged, after another one is selected. */
    const Theme& activeTheme() const { return *active.load(); }
    int currentIndex() const { return &activeTheme() == &darkTheme ? darkIndex : lightIndex; }

    /** An index that names no theme changes nothing. */
    void setTheme (int index);

    /** A text that is not exactly a theme's name changes nothing. */
    void selectByName (const juce::String& name);

    const Theme darkTheme = Theme::makeDark();
    const Theme lightTheme = Theme::makeLight();

private:
    friend class ThemeListener;

    ThemeRegistry();
    void activate (const Theme& theme);

    std::atomic<const Theme*> active = nullptr;
    std::mutex listenerLock;
    std::vector<ThemeListener*> listeners;
};

/** While it lives, calls a function after the active theme has changed, whichever instance or thread changed it. The
    call comes later, on the message thread, where the listener must also be destroyed. */
class ThemeListener final : private juce::AsyncUpdater
{
public:
    explicit ThemeListener (std::function<void()> onThemeChanged);
    ~ThemeListener() override;

private:
    friend class ThemeRegistry;

    void handleAsyncUpdate() override;

    std::function<void()> callback;
};

inline const Theme& activeTheme()
{
    return ThemeRegistry::getInstance().activeTheme();
}

inline juce::Colour themeColour (ColourRole role)
{
    return activeTheme().palette[role];
}
} // namespace quarvel::kx
