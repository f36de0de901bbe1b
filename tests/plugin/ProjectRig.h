#pragma once

#include "plugin/project/ProjectFileHandler.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{

/** The project commands with a user who gives prepared answers, and notes what was asked and reported. */
struct ProjectRig : EngineRig
{
    ProjectRig()
    {
        processor.showAlert = [this] (const auto& title, const auto& message) { alerts.add (title + ": " + message); };
        processor.showConfirm = [this] (const auto& title, const auto& message, const auto&, auto answer)
        {
            questions.add (title);
            answer (message == "Are you sure you want to discard your changes?" ? discards : confirms);
        };
        handler.chooseFile = [this] (const FileRequest& request, FileChosen onChosen)
        {
            fileRequests.push_back (request);
            onChosen (chosenFile);
        };
    }

    /** Gives a command, chooses this file if asked, and waits for the spinner to go. */
    void command (ModalTypes type, const juce::File& choice = {})
    {
        chosenFile = choice;
        context.modalEvents.publish (type);
        EXPECT_TRUE (waitUntil ([&] { return ! spinnerShown && ! handler.commands.isLoading(); }));
    }

    void render (const juce::File& file, const juce::String& format = "WAV", int bitrate = 192)
    {
        processor.openRenderDialog = [=] (auto onChosen) { onChosen (format, bitrate); };
        command (ModalTypes::RenderProject, file);
    }

    /** Writes a box for a file and loads it. `keys` is JSON text for the inside of the record. */
    void loadBox (int id, const juce::File& file, const juce::String& keys)
    {
        setBox (id, R"({ "vol": 100, "filePath": )" + context.toRelativePath (file).quoted() + ", " + keys + "}");
        EXPECT_TRUE (processor.sampleLoader.loadFileIntoBox (id));
    }

    ProjectFileHandler handler { processor };
    juce::File chosenFile;
    bool confirms = true;
    /** The answer to the question before New, Open and Reload. */
    bool discards = true;

    juce::StringArray alerts, questions;
    std::vector<FileRequest> fileRequests;
    bool spinnerShown = false;

    const Subscription spinnerWatch = context.modalEvents.subscribe (
        [this] (ModalTypes type, const juce::var&)
        { spinnerShown = type == ModalTypes::ShowSpinner || (spinnerShown && type != ModalTypes::HideSpinner); });
};

inline juce::File inHome (const juce::String& path)
{
    const auto file = home().getChildFile (path);
    file.getParentDirectory().createDirectory();
    return file;
}

} // namespace quarvel::test
