/*
 * Gives loader tests a context, a loader and sample tools wired to each other, with helpers that
 * write tones, fill boxes and wait for jobs. A test writes a file, describes it with setBox,
 * starts a load and calls finishJobs before it looks at slot or the cache folder. Files and host
 * share one rate until a test prepares the loader with another.
 */
#pragma once

#include "core/Context.h"
#include "samples/SampleTools.h"
#include "support/AudioFiles.h"
#include "support/Found.h"
#include "support/MessageLoop.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quarvel::test
{
/** A project at 120 BPM with a prepared loader. The low rate keeps long files cheap. */
struct LoaderFixture : testing::Test
{
    static constexpr double rate = 12000.0;

    LoaderFixture()
    {
        context.settings.set (setting::bpm, 120.0);
        loader.prepare (rate);
    }

    static juce::File writeTone (const juce::String& path, double seconds = 0.5, double frequency = 440.0)
    {
        const auto file = home().getChildFile (path);
        file.getParentDirectory().createDirectory();
        return writeAudio (file, sine (frequency, seconds, rate), rate);
    }

    void setBox (int id, BoxKind kind, const juce::File& file, const juce::String& json = "{}")
    {
        const auto record = parseJson (json);
        // The kind and path are set after parsing, so they win over the same keys in the JSON,
        // which has to be an object.
        record.getDynamicObject()->setProperty (boxKey::type, (int) kind);
        record.getDynamicObject()->setProperty (boxKey::filePath, context.toRelativePath (file));
        context.boxes.setBox (id, record);
    }

    void finishJobs()
    {
        ASSERT_TRUE (waitUntil ([&] { return ! loader.isBusy(); }));
    }

    void loadAll()
    {
        ASSERT_TRUE (loader.requestLoadAllSamples());
        finishJobs();
    }

    OpenedFiles open (int boxId, BoxKind kind, const juce::Array<juce::File>& files)
    {
        OpenedFiles result;
        tools.openFiles (boxId, kind, files, [&] (const OpenedFiles& opened) { result = opened; });
        // The callback writes to the local result, so the job must be over before this returns.
        finishJobs();
        return result;
    }

    Box box (int id) const { return context.boxes.box (id); }
    juce::String jsonOf (int id) const { return juce::JSON::toString (box (id).record(), true); }
    // The default argument is evaluated at the call, so a missing sample is reported at the test's
    // own line.
    Found<SampleSlotPtr> slot (int id, std::source_location where = std::source_location::current()) const
    {
        return { context.samples.getBoxSlot (id), "box " + std::to_string (id) + " has no sample", where };
    }
    juce::File cacheFolder() const { return context.config.values().cacheFolder; }
    int filesInCache() const { return cacheFolder().getNumberOfChildFiles (juce::File::findFiles); }

    // The order matters: the loader is built on the context and the tools on the loader, and they
    // are destroyed in reverse.
    Context context;
    SampleLoader loader { context };
    SampleTools tools { loader };
};
} // namespace quarvel::test
