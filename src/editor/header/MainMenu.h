#pragma once

#include "core/events/ModalTypes.h"
#include "core/settings/Setting.h"
#include "editor/developer/GridTesting.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class Context;
class OrvAudioProcessor;

/** The menu bar. A menu is built each time it opens, and its items carry their own actions. Message thread. */
class MainMenu final : public juce::Component, public juce::MenuBarModel
{
public:
    explicit MainMenu (OrvAudioProcessor&);

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& name) override;
    void menuItemSelected (int, int) override {}

    void paint (juce::Graphics&) override;
    void resized() override { menuBar.setBounds (getLocalBounds()); }

private:
    using Action = std::function<void()>;

    /** One row of a menu; a separator when it has no text. */
    struct Item
    {
        juce::String text;
        Action action;
        bool ticked = false;
        bool enabled = true;
    };

    using Items = std::vector<Item>;

    Items fileItems();
    Items editItems();
    Items viewItems();
    Items helpItems();
    Items developerItems();

    Action send (ModalTypes);
    Item panelItem (const juce::String& text, Setting<bool> isOpen, void (*toggle) (Context&));
    Item zoomItem (const juce::String& text, int direction);
    Item themeItem (const juce::String& name);
    Item webItem (const juce::String& text, const juce::String& path);
    Item reportItem (const juce::String& text, juce::StringArray (*compose) (const Context&));

    void openAudioSettings();
    void showLog();

    OrvAudioProcessor& processor;
    Context& context;
    const bool devFlag;
    GridTesting gridTesting;
    juce::MenuBarComponent menuBar;
};

} // namespace quarvel
