/*
 * Shows the page commands as titled sections of tile buttons and maps keys to the same commands.
 * The constructor builds everything from one table, and resized stacks the sections from top to
 * bottom. Clicks and keys both go through perform, which hands the command to PageActions and then
 * refreshes the enabled states. Between open and close, changes elsewhere cause the same refresh a
 * little later. The paste preview follows the pointer over its button, and a flag keeps show and
 * hide messages in pairs.
 */
#include "box-editors/page/PageEditor.h"

#include "box-editors/EditorLook.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/kx/Panel.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
namespace
{
constexpr int margin = 15, firstSectionY = 12, buttonY = 28, gap = 10, wideGap = 17;

struct ButtonInfo
{
    const char* section; ///< Set for the first button of a section.
    PageCommand command;
    const char* caption;
    int icon;
    int gapBefore = gap;
    const char* tooltip = "";
};

// The order here is the order on screen. The first row must name a section, because the
// constructor puts each button into the latest one.
constexpr ButtonInfo buttonTable[] {
    { "Edit", PageCommand::edit, "Edit", icon::edit },
    { nullptr, PageCommand::copy, "Copy", icon::copy, wideGap },
    { nullptr, PageCommand::paste, "Paste", icon::paste },
    { nullptr, PageCommand::cut, "Cut", icon::cut },
    { nullptr, PageCommand::erase, "Delete", icon::deleteItem, wideGap },
    { "Convert", PageCommand::toSamples, "Sample", icon::wav },
    { nullptr, PageCommand::toLoops, "Loop", icon::loop },
    { nullptr, PageCommand::changeTempo, "Tempo", icon::metronome },
    { "Actions", PageCommand::deselect, "Deselect", icon::select },
    { nullptr, PageCommand::undo, "Undo", icon::undo },
    { nullptr, PageCommand::redo, "Redo", icon::redo },
    { "File", PageCommand::saveMetadata, "Save Meta", icon::saveMetadata, gap,
      "Save metadata to all selected audio files" },
};

// Returns nothing for a key that is no shortcut, so that keyPressed can leave it to others.
std::optional<PageCommand> commandForKey (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    // Delete and backspace count only without the command modifier, which is Ctrl outside macOS;
    // the letters count only with it.
    if (! modifiers.isCommandDown())
    {
        if (key.isKeyCode (juce::KeyPress::deleteKey) || key.isKeyCode (juce::KeyPress::backspaceKey))
            return PageCommand::erase;

        return {};
    }

    // Both cases of each letter are listed, so a shortcut works whichever key code arrives.
    switch (key.getKeyCode())
    {
        case 'c':
        case 'C': return PageCommand::copy;
        case 'v':
        case 'V': return PageCommand::paste;
        case 'x':
        case 'X': return PageCommand::cut;
        case 'y':
        case 'Y': return PageCommand::redo;
        case 'z':
        case 'Z': return modifiers.isShiftDown() ? PageCommand::redo : PageCommand::undo;
        default: return {};
    }
}
} // namespace

class PageEditor::CommandButton final : public kx::Button
{
public:
    explicit CommandButton (const ButtonInfo& buttonInfo)
        : Button (kx::ButtonVariant::Tile, buttonInfo.caption, buttonInfo.icon), info (buttonInfo)
    {
        setTooltip (info.tooltip);
    }

    // Refers to the button's row in buttonTable, which has static storage and so outlives the
    // button.
    const ButtonInfo& info;
};

/** A titled box around a row of buttons. */
class PageEditor::Section final : public kx::Panel
{
public:
    explicit Section (const juce::String& title) : Panel (kx::PanelVariant::Translucent) { setName (title); }

    void addButton (CommandButton& button)
    {
        row.push_back (&button);
        addAndMakeVisible (button);
    }

    /** Lays out the buttons and takes the size that they need. */
    void fitButtons()
    {
        // Starts empty, which marks the first button: that one is set in by the margin, and its
        // own gapBefore is ignored.
        juce::Rectangle<int> last;

        for (auto* button : row)
        {
            const auto side = button->getPreferredHeight();
            // With buttons 60 wide, the first spans 15 to 75 and the next starts at 85, or at 92
            // after a wide gap. Two buttons with the normal gap end at 145, which makes the
            // section 160 wide and 103 high.
            last = { last.getRight() + (last.isEmpty() ? margin : button->info.gapBefore), buttonY, side, side };
            button->setBounds (last);
        }

        setSize (last.getRight() + margin, last.getBottom() + margin);
    }

    void paint (juce::Graphics& g) override
    {
        Panel::paint (g);
        setEditorText (g, kx::activeTheme().largeTextSize, 0.75f);
        g.drawText (getName(), 0, 5, getWidth(), 20, juce::Justification::centred);
    }

private:
    // Not owned; the editor's `buttons` array owns them.
    std::vector<CommandButton*> row;
};

PageEditor::PageEditor (OrvAudioProcessor& owner) : processor (owner)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    for (const auto& info : buttonTable)
    {
        if (info.section != nullptr)
            addAndMakeVisible (sections.add (std::make_unique<Section> (info.section)));

        // The button must join the section added last, so a new section is created before this
        // point.
        auto& button = *buttons.add (std::make_unique<CommandButton> (info));
        button.onClick = [this, &info] { perform (info.command); };
        sections.getLast()->addButton (button);

        if (info.command == PageCommand::paste)
        {
            button.onMouseEnter = [this] { showPastePreview (true); };
            button.onMouseExit = [this] { showPastePreview (false); };
        }
    }
}

// Defined here because the arrays delete Section and CommandButton objects, and both types are
// complete only in this file.
PageEditor::~PageEditor() = default;

void PageEditor::open()
{
    auto& context = processor.context;

    // Later rather than at once, because BoxesChanged also comes just before an edit.
    subscriptions.push_back (context.modalEvents.subscribe ([this] (auto, const auto&) { triggerAsyncUpdate(); }));
    // Triggers that come in quick succession merge into one call of updateButtons on the message
    // thread.
    subscriptions.push_back (context.boxes.changes.subscribe ([this] (auto) { triggerAsyncUpdate(); }));
    subscriptions.push_back (context.settings.watch ({ setting::pageNo }, [this] { triggerAsyncUpdate(); }));
    // Sets the first state directly, as no event need have come yet.
    updateButtons();
}

void PageEditor::close()
{
    subscriptions.clear();
    // Withdraws the preview if the editor closes while the pointer is still on the paste button;
    // otherwise it sends nothing.
    showPastePreview (false);
}

void PageEditor::paint (juce::Graphics& g)
{
    paintEditorPanel (g, getLocalBounds());

    setEditorText (g, 13.0f, 0.6f);
    g.drawText ("Tip: Right-click and drag to select multiple boxes.", margin, getHeight() - 45,
                getWidth() - 2 * margin, 50, juce::Justification::centred);
}

void PageEditor::resized()
{
    auto y = firstSectionY;

    for (auto* section : sections)
    {
        // The section must get its size before its bottom edge is used to place the next one.
        section->fitButtons();
        section->setTopLeftPosition (margin, y);
        y = section->getBottom() + margin;
    }
}

bool PageEditor::keyPressed (const juce::KeyPress& key)
{
    const auto command = commandForKey (key);

    if (command)
        perform (*command);

    return command.has_value();
}

void PageEditor::perform (PageCommand command)
{
    actions.perform (command);
    // Refreshes at once instead of waiting for an event, since a command can change what is
    // possible next.
    updateButtons();
}

void PageEditor::showPastePreview (bool shouldShow)
{
    // Records the new state and sends a message only when it differs from the old: two calls with
    // true show the preview once, and a false without a preview does nothing.
    if (std::exchange (previewingPaste, shouldShow) != shouldShow)
        processor.sendLaunchpadMessage (shouldShow ? GridCommand::showPastePreview : GridCommand::hidePastePreview);
}

void PageEditor::updateButtons()
{
    for (auto* button : buttons)
        button->setEnabled (actions.canPerform (button->info.command));

    // A button that is disabled under the pointer never reports that the pointer has left.
    if (! actions.canPerform (PageCommand::paste))
        showPastePreview (false);
}

} // namespace quarvel
