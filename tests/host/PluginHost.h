/*
 * Loads the built VST3 bundle through JUCE's own hosting classes, so that tests drive the plug-in
 * from outside. The fixture scans the bundle before each test, and instances are then made from
 * the description it found. Audio goes either through JUCE's wrapper, one block at a time, or
 * through a bare host that also collects the events coming out. Saved state is unwrapped from the
 * host's format back to the project's XML.
 */
#pragma once

#include "BareProcess.h"
#include "Outside.h"
#include "support/Found.h"
#include "support/MessageLoop.h"

#include <functional>
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace quarvel
{

class PluginHost : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so later uses of
        // descriptions[0] can rely on an entry.
        format.findAllTypesForFile (descriptions, QUARVEL_VST3_BUNDLE);
        ASSERT_EQ (descriptions.size(), 1);
    }

    std::unique_ptr<juce::AudioPluginInstance>
    createInstance (std::source_location where = std::source_location::current())
    {
        auto instance = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize);

        if (instance == nullptr)
            test::failAsMissing ("the plug-in made no instance", where);

        return instance;
    }

    /** The project's text out of the host's saved state. */
    static std::unique_ptr<juce::XmlElement> savedProject (juce::AudioProcessor& plugin,
                                                           std::source_location where = std::source_location::current())
    {
        juce::MemoryBlock state, text;
        plugin.getStateInformation (state);

        const auto xml =
            test::found (juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize())),
                         "the saved state is no XML", where);
        // Undoes encodeState: the host's element holds base64 text, whose bytes are the project's
        // XML in UTF-8.
        text.fromBase64Encoding (test::projectIn (*xml, where).getAllSubText());
        auto project = juce::parseXML (text.toString());

        if (project == nullptr)
            test::failAsMissing ("the saved project is no XML", where);

        return project;
    }

    /** The plug-in's window on the desktop, under the name that the clicks look for. */
    static std::unique_ptr<juce::AudioProcessorEditor> openWindow (juce::AudioProcessor& plugin)
    {
        // The caller owns the editor and must destroy it before the plug-in, so declare the window
        // after the instance.
        std::unique_ptr<juce::AudioProcessorEditor> window (
            test::found (plugin.createEditorIfNeeded(), "the plug-in has no window"));
        window->setName ("Host");
        window->addToDesktop (0);
        window->setVisible (true);
        return window;
    }

    /** Runs blocks through a bare host, each after the gesture, until what has come out shows what is awaited. */
    static bool runUntil (test::BareProcess& host, test::EventList& output, const std::function<void()>& gesture,
                          const std::function<bool (const test::EventList&)>& isSeen)
    {
        // Stays empty: whatever comes out is due to the gesture or to the plug-in itself, not to
        // notes played here.
        test::EventList input;
        return test::waitUntil (
            [&]
            {
                gesture();
                host.run (allBuses, input, output);
                return isSeen (output);
            });
    }

    // Takes the MIDI by value because processBlock may change it; a caller can then send the same
    // press again on each try.
    static juce::AudioBuffer<float> runBlock (juce::AudioProcessor& plugin, juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> audio (plugin.getTotalNumOutputChannels(), blockSize);
        plugin.processBlock (audio, midi);
        return audio;
    }

    static constexpr int allBuses = 16;
    static constexpr double sampleRate = 48000.0;
    // At 48 kHz a block lasts about 10.7 ms, and event offsets within it run from 0 to 511.
    static constexpr int blockSize = 512;

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
};

} // namespace quarvel
