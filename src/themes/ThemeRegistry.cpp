/*
 * Switches the active theme by swapping one atomic pointer between two themes that live as long as
 * the registry, then posts an update to each listener. Listeners add and remove themselves under
 * the same lock that guards the posting.
 */
#include "themes/ThemeRegistry.h"

namespace quarvel::kx
{
ThemeRegistry& ThemeRegistry::getInstance()
{
    static ThemeRegistry registry;
    return registry;
}

ThemeRegistry::ThemeRegistry()
{
    // Both themes are member initialisers, so they are complete before this takes the address of
    // one.
    setTheme (defaultIndex);
}

void ThemeRegistry::setTheme (int index)
{
    if (index == darkIndex)
        activate (darkTheme);
    else if (index == lightIndex)
        activate (lightTheme);
}

void ThemeRegistry::selectByName (const juce::String& name)
{
    for (const auto* theme : { &darkTheme, &lightTheme })
        if (theme->name == name)
            activate (*theme);
}

void ThemeRegistry::activate (const Theme& theme)
{
    // Selecting the theme that is already active ends here, without waking a listener.
    if (active.exchange (&theme) == &theme)
        return;

    // Only messages are posted under the lock, so a host's thread never waits for another instance's window.
    const std::scoped_lock lock (listenerLock);

    for (auto* listener : listeners)
        listener->triggerAsyncUpdate();
}

ThemeListener::ThemeListener (std::function<void()> onThemeChanged) : callback (std::move (onThemeChanged))
{
    auto& registry = ThemeRegistry::getInstance();
    const std::scoped_lock lock (registry.listenerLock);
    registry.listeners.push_back (this);
}

ThemeListener::~ThemeListener()
{
    auto& registry = ThemeRegistry::getInstance();
    const std::scoped_lock lock (registry.listenerLock);
    // Leaving the list first means that no later switch can post to this listener, so the cancel
    // below removes the last pending call.
    std::erase (registry.listeners, this);
    cancelPendingUpdate();
}

void ThemeListener::handleAsyncUpdate()
{
    // Several switches before this runs may merge into one call, so the callback should ask for
    // the active theme rather than count changes.
    callback();
}
} // namespace quarvel::kx
