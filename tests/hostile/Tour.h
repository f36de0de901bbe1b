#pragma once

#include "support/WindowRig.h"

// What a user would do with whatever has been loaded.
namespace quarvel::test
{

/** A low rate, at which whole bars are cheap to play. */
inline constexpr double tourRate = 8000.0;

void restore (Rig&, const std::string& state);
void waitForSamples (Rig&);

/** The test fails unless every sample is a finite number. */
void expectFinite (const juce::AudioBuffer<float>&);

/** Plays the arrangement and the first boxes, on the host's clock and on the instance's own. */
void playBoxes (Rig&, int numBoxesToPlay);

/** Paints the window as it is now. */
void paint (WindowRig&);

/** Opens and paints the editor of each of the first boxes, the other panels and the dialogs that show the project.
    Ends with a new window. */
void openEditors (WindowRig&, int numBoxesToEdit);

} // namespace quarvel::test
