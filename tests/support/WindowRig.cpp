/*
 * Opens the processor's real editor and drives it through menu items, published commands and the
 * views found inside it. Changes reach the window through the message queue, so methods that cause
 * one deliver messages before they return or take a picture. Theme and desktop scale belong to the
 * process and are reset at the end.
 */
#include "support/WindowRig.h"

#include "widgets/kx/layers/Alert.h"
#include "widgets/kx/layers/Spinner.h"

#include <gtest/gtest.h>

namespace quarvel::test
{

WindowRig::WindowRig (double sampleRate, int blockSize) : Rig (sampleRate, blockSize)
{
    openWindow();
}

WindowRig::~WindowRig()
{
    // Closed first, so that the window no longer exists when theme and scale are reset.
    closeWindow();
    kx::ThemeRegistry::getInstance().setTheme (kx::ThemeRegistry::defaultIndex);
    juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
}

void WindowRig::openWindow()
{
    // Without this, reset would get the new editor from createEditor while the old one still
    // existed.
    closeWindow();
    editor.reset (processor.createEditor());
    showOnDesktop (*editor);
    deliverMessages();
}

void WindowRig::send (ModalTypes type, const juce::var& payload)
{
    context.modalEvents.publish (type, payload);
    deliverMessages();
}

void WindowRig::chooseMenuItem (const juce::String& menu, const juce::String& item)
{
    const auto found = findMenuItem (menu, item);
    // A failed ASSERT leaves this function alone, before the action runs; the calling test goes
    // on.
    ASSERT_TRUE (found && found->isEnabled) << menu << " > " << item;

    found->action();
    deliverMessages();
}

Found<std::optional<juce::PopupMenu::Item>> WindowRig::findMenuItem (const juce::String& menu, const juce::String& item,
                                                                     std::source_location where)
{
    auto& model = *found (find<juce::MenuBarComponent>()->getModel(), "the menu bar has no model", where);
    const auto popup = model.getMenuForIndex (model.getMenuBarNames().indexOf (menu), menu);
    std::optional<juce::PopupMenu::Item> match;

    // The iterator does not enter submenus, so an item inside one is not found. The text must
    // match exactly, and the first match ends the search.
    for (juce::PopupMenu::MenuItemIterator items (popup); items.next() && ! match;)
        if (items.getItem().text == item)
            match = items.getItem();

    return { std::move (match), (menu + " > " + item + " is not in the menu bar").toStdString(), where };
}

juce::String WindowRig::alertTitle()
{
    const auto alert = find<kx::Alert>();
    return alert != nullptr ? alert->getTitle() : juce::String();
}

juce::String WindowRig::alertMessage()
{
    const auto alert = find<kx::Alert>();
    return alert != nullptr ? alert->getMessage() : juce::String();
}

bool WindowRig::isSpinnerShown()
{
    return find<kx::Spinner>() != nullptr;
}

void WindowRig::saveSnapshots (const juce::String& name)
{
    for (const auto* theme : { kx::ThemeRegistry::lightName, kx::ThemeRegistry::darkName })
    {
        processor.setTheme (theme);
        deliverMessages();
        saveSnapshot (*editor, name + "-" + theme);
    }
}

} // namespace quarvel::test
