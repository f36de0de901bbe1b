/*
 * Sends damaged projects in by four ways: the text parser, the project file reader, a host's state
 * and a file opened in a window. The first two mostly parse, and take larger shares of the inputs
 * than the last two, which also load samples and play. Each input reports whether it was accepted,
 * which `fuzz` counts. Refusal is a normal result, but a refused file may not change the open
 * project.
 */
#include "core/project/ProjectFile.h"
#include "core/project/ProjectState.h"
#include "hostile/SoundProject.h"
#include "hostile/Tour.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
juce::String decode (const std::string& bytes)
{
    // JUCE looks for a byte order mark here, so damage at the very start can make it read the
    // whole text as UTF-16.
    return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size()));
}

// Goes through the real writer, so the archive itself is sound and only the text inside carries
// damage.
juce::File saved (const std::string& text)
{
    const auto file = home().getChildFile ("Song.qvx");
    EXPECT_TRUE (writeProjectFile (file, decode (text)).wasOk());
    return file;
}

/** Says whether `load` replaced the project, and waits for the samples. */
bool replacesProject (Rig& rig, const std::function<void()>& load)
{
    auto replaced = false;
    // Collected with |=, so a later change of another kind does not clear it.
    const auto watch = rig.context.boxes.changes.subscribe ([&] (BoxModel::Change change)
                                                            { replaced |= change == BoxModel::Change::replaced; });
    load();
    waitForSamples (rig);
    return replaced;
}

TEST (ProjectFuzz, TextsAreRead)
{
    const SoundProject project;

    fuzz (100,
          [&] (Mutator& mutator)
          {
              // Two inputs in three keep their syntax and get past the parser to the checks on
              // values. The third may break the syntax as well.
              const auto text = project.mutated (mutator);
              const auto state = ProjectState::fromText (decode (mutator.oneIn (3) ? mutator.text (text) : text));

              // What was let in must not turn into a project that cannot be opened again.
              if (state && ! state->launchpadData.isVoid() && mutator.oneIn (4))
              {
                  EXPECT_TRUE (ProjectState::fromText (state->toText()));
              }

              return state.has_value();
          });
}

TEST (ProjectFuzz, ArchivesAreRead)
{
    const auto text = SoundProject().text();
    const auto file = saved (text);
    const auto archive = bytesOf (file);

    fuzz (150,
          [&] (Mutator& mutator)
          {
              const auto content = readProjectFile (writeBytes (file, mutator.bytes (archive)));

              // Damage never goes unnoticed, and the user may open the project all the same.
              if (content && content->text.toStdString() != text)
              {
                  EXPECT_FALSE (content->signatureMatches);
                  // The result does not matter here: reading the damaged text only has to come to
                  // an end.
                  ProjectState::fromText (content->text);
              }

              return content.has_value();
          });
}

TEST (ProjectFuzz, HostStatesArePlayed)
{
    const SoundProject project;
    // One rig serves all inputs, so each state is loaded over what the one before it left.
    Rig rig (tourRate);

    fuzz (25,
          [&] (Mutator& mutator)
          {
              const auto state = project.mutated (mutator);
              const auto replaced =
                  replacesProject (rig, [&] { restore (rig, mutator.oneIn (10) ? mutator.bytes (state) : state); });

              // Plays after a refusal too, since the earlier project then has to go on working.
              playBoxes (rig, SoundProject::numBoxesInUse);
              return replaced;
          });
}

TEST (ProjectFuzz, FilesArePlayedAndEdited)
{
    const SoundProject project;
    WindowRig rig (tourRate);
    restore (rig, project.text());
    waitForSamples (rig);

    fuzz (5,
          [&] (Mutator& mutator)
          {
              const auto file = saved (project.mutated (mutator));

              // One file in ten is also damaged as an archive, after it was written.
              if (mutator.oneIn (10))
                  writeBytes (file, mutator.bytes (bytesOf (file)));

              juce::String alert;
              // Set for each input, because the callback refers to this call's `alert`. Every
              // question is answered with yes, so that none keeps the file from loading.
              rig.processor.showAlert = [&] (const auto& title, const auto&) { alert = title; };
              rig.processor.showConfirm = [] (const auto&, const auto&, const auto&, auto answer) { answer (true); };

              // Taken before the load, to show that a refused file raises the alert and leaves the
              // project exactly as it was.
              const auto before = rig.processor.createProjectState();
              const auto replaced = replacesProject (
                  rig, [&] { rig.context.modalEvents.publish (ModalTypes::OpenProjectFile, file.getFullPathName()); });

              if (! replaced)
              {
                  EXPECT_EQ (alert, "File Loading Error");
                  EXPECT_EQ (rig.processor.createProjectState(), before);
              }

              playBoxes (rig, SoundProject::numBoxesInUse);
              openEditors (rig, SoundProject::numBoxesInUse);
              return replaced;
          });
}
} // namespace
} // namespace quarvel::test
