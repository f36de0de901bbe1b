#include "support/Ratio.h"
#include "support/TemporaryHome.h"

#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    const quarvel::test::TemporaryHome home;
    const juce::ScopedJuceInitialiser_GUI juce;
    return quarvel::bench::runAndJudge() ? EXIT_SUCCESS : EXIT_FAILURE;
}
