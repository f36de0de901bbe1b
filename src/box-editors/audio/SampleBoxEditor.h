#pragma once

#include "box-editors/audio/AudioBoxEditor.h"

namespace quarvel
{

/** Edits a sample box: a file that plays once when its pad is pressed. Message thread. */
class SampleBoxEditor final : public AudioBoxEditor
{
public:
    explicit SampleBoxEditor (OrvAudioProcessor&);

private:
    static Description describe();
    void addDeveloperButtons();

    void loadBox() override;
    void closeBox (Pending) override;
    void showBox (const Box&) override;
    void fileOpened (bool wasPlaying) override;

    /** Makes the typed list the box's "choke". */
    void applyOffBoxes();

    BoxTextField chokeField;
    kx::Checkbox velocityCheckbox { "Enable Velocity" }, noteOffCheckbox { "Stop on Note Off" };
};

} // namespace quarvel
