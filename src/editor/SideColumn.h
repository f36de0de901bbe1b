#pragma once

#include "core/events/ModalTypes.h"
#include "core/settings/Setting.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace quarvel
{
class OrvAudioProcessor;
class Context;

/** Owns the four panels to the right of the grid, and shows at most one of them. Message thread.

    Each panel has a setting that says whether it is open. The Open… and Close… commands write those settings and the
    panels follow them, so a project that is loaded with its arranger open needs no command. The arranger may stay
    open, hidden, behind one of the others.
*/
class SideColumn final : private juce::KeyListener
{
public:
    /** Adds the panels to the parent, and opens those that the settings ask for. */
    SideColumn (OrvAudioProcessor&, juce::Component& parent);
    ~SideColumn() override;

    /** The settings that decide what the column shows. */
    static std::vector<SettingKey> settingKeys();

    bool isAnyPanelOpen() const;

    /** Offers a key to the page editor or the arranger, whichever is shown. */
    bool offerKey (const juce::KeyPress&);

private:
    struct Panel
    {
        Setting<bool> isWanted;
        std::unique_ptr<juce::Component> view;
        std::function<void()> open, close;
        bool isOpen = false;
    };

    template <typename View>
    void addPanel (Setting<bool>, juce::Rectangle<int> bounds);

    void handleCommand (ModalTypes);
    void openBoxEditor();
    void openPageEditor();
    void toggleMediaExplorer();
    void closeMediaExplorer();

    void followSettings();
    bool shouldShow (const Panel&) const;

    /** Whether an alert, a dialog, a popup or the spinner lies over the panels. They then get no keys either. */
    bool isCovered() const;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override { return isCovered(); }

    OrvAudioProcessor& processor;
    Context& context;
    juce::Component& parent;
    std::vector<Panel> panels;
    Subscription settingsSubscription, modalSubscription;
};

} // namespace quarvel
