/*
 * Covers the parent with a dimming layer, a turning ring and an optional text box. Two timers run
 * independently: the wheel's advances the ring, and the spinner's counts frames for the fade-in
 * and stops when that is complete. Opacity is derived from the frame count alone and applies to
 * the layer, the box and the wheel alike. The texts are kept in the component's own title and
 * description.
 */
#include "widgets/kx/layers/Spinner.h"

#include "themes/KxGraphics.h"
#include "themes/ThemeRegistry.h"

namespace quarvel::kx
{
namespace
{
constexpr auto fullTurn = juce::MathConstants<float>::twoPi;

constexpr int wheelTickMs = 40;
constexpr float rotationPerTick = 0.2f;
constexpr float sweepPerTick = 0.1f;
constexpr float wheelThickness = 5.0f;
constexpr int wheelSize = 48;
constexpr int wheelLift = 30;

constexpr int fadeTickMs = 50;
constexpr int unseenFrames = 2;
constexpr int fadeFrames = 5;

constexpr int boxDrop = 3;
constexpr int boxPaddingX = 10;
constexpr int firstLineOffset = 7;
constexpr int lineHeight = 20;
constexpr int titleBoxHeight = 30;
} // namespace

void SpinnerWheel::setTurning (bool shouldTurn)
{
    if (shouldTurn)
        startTimer (wheelTickMs);
    else
        stopTimer();
}

void SpinnerWheel::paint (juce::Graphics& g)
{
    // The stroke lies half on either side of its path. A size of 48 leaves 43 for the circle, a
    // radius of 21.5, and the ring's outer edge reaches 24.
    const auto area = getLocalBounds().toFloat().reduced (wheelThickness / 2.0f);
    const auto radius = area.getWidth() / 2.0f;

    juce::Path arc;
    arc.addCentredArc (area.getCentreX(), area.getCentreY(), radius, radius, rotation, 0.0f, std::abs (sweep), true);
    g.setColour (juce::Colours::red);
    g.strokePath (arc, juce::PathStrokeType (wheelThickness));
}

void SpinnerWheel::timerCallback()
{
    rotation = std::fmod (rotation + rotationPerTick, fullTurn);
    // The jump from plus to minus one turn does not show, since both draw nearly a full ring. A
    // cycle takes 126 ticks of 40 ms, about 5 seconds.
    sweep = sweep + sweepPerTick > fullTurn ? -fullTurn : sweep + sweepPerTick;
    repaint();
}

Spinner::Spinner()
{
    addAndMakeVisible (wheel);
}

void Spinner::show (const juce::String& title, const juce::String& message)
{
    setMessage (title, message);
    // Starting over here would make a visible spinner vanish and fade in again.
    if (isVisible())
        return;

    parentSizeChanged();
    // The count from the last showing is still there, so it is reset before the layer becomes
    // visible.
    setFrame (0);
    setVisible (true);
    wheel.setTurning (true);
    startTimer (fadeTickMs);
}

void Spinner::hide()
{
    stopTimer();
    wheel.setTurning (false);
    setVisible (false);
}

void Spinner::setMessage (const juce::String& title, const juce::String& message)
{
    setTitle (title);
    setDescription (message);
    repaint();
}

float Spinner::getOpacity() const
{
    // Frames 0 to 2 are fully transparent, frame 3 gives 0.2 and frame 7 gives 1. At 50 ms a
    // frame, a job that ends within about 150 ms shows nothing, though the layer takes clicks from
    // the start.
    return std::clamp (static_cast<float> (frameCount - unseenFrames) / fadeFrames, 0.0f, 1.0f);
}

void Spinner::paint (juce::Graphics& g)
{
    const auto& style = activeTheme().spinnerStyles[SpinnerVariant::Default];
    const auto opacity = getOpacity();
    // The theme's own translucency is kept and scaled: an alpha of 0.5 at an opacity of 0.4 gives
    // 0.2. The box and text colours below have their alpha replaced instead.
    g.fillAll (style.overlayColour.withMultipliedAlpha (opacity));

    const auto textWidth = static_cast<int> (std::max (KxGraphics::getTextWidth (style.titleFont, getTitle()),
                                                       KxGraphics::getTextWidth (style.messageFont, getMessage())));
    if (textWidth == 0)
        return;

    const auto width = std::min (textWidth + 2 * boxPaddingX, getWidth());
    const juce::Rectangle box ((getWidth() - width) / 2, getHeight() / 2 + boxDrop, width,
                               titleBoxHeight + (getMessage().isEmpty() ? 0 : lineHeight));
    g.setColour (style.boxColour.withAlpha (opacity));
    g.fillRect (box);

    auto lines = box.withTrimmedTop (firstLineOffset);
    const auto drawLine = [&] (const juce::String& text, const juce::Font& font, juce::Colour colour)
    {
        g.setColour (colour.withAlpha (opacity));
        g.setFont (font);
        // Each call uses up one row, so the order of the calls is the order on screen, and an
        // empty title still holds its row.
        g.drawText (text, lines.removeFromTop (lineHeight), juce::Justification::centredTop);
    };
    drawLine (getTitle(), style.titleFont, style.titleColour);
    drawLine (getMessage(), style.messageFont, style.messageColour);
}

void Spinner::resized()
{
    wheel.setBounds (getLocalBounds().withSizeKeepingCentre (wheelSize, wheelSize).translated (0, -wheelLift));
}

void Spinner::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void Spinner::timerCallback()
{
    setFrame (frameCount + 1);
    if (frameCount == unseenFrames + fadeFrames)
        stopTimer();
}

void Spinner::setFrame (int frame)
{
    frameCount = frame;
    // The wheel is a child that paints itself, so the fade has to be passed on to it.
    wheel.setAlpha (getOpacity());
    repaint();
}

} // namespace quarvel::kx
