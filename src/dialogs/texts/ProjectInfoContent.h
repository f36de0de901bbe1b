#pragma once

#include "dialogs/DialogContent.h"

namespace quarvel
{
class Settings;

/** Edits the notes that are saved with the project. Message thread. */
class ProjectInfoContent final : public DialogContent
{
public:
    explicit ProjectInfoContent (Settings&);

private:
    void paintContent (juce::Graphics&) override;
    void followTheme();

    juce::TextEditor notesEditor;
    kx::Button saveBtn { kx::ButtonVariant::Primary, "Save" };
    int themeId = 0;
};

} // namespace quarvel
