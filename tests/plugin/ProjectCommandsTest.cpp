/*
 * Runs the new, open, save, save-as and reload commands against real files in the test home
 * folder. Each test sets up a ProjectRig, whose command() publishes a command, hands over the file
 * to choose and returns once loading has ended, so checks can follow directly. The rig's flags
 * answer confirmations, and its lists of alerts, questions and file requests show what the user
 * would have seen. Refused or failed commands are checked by comparing the whole saved state
 * before and after.
 */
#include "ProjectRig.h"
#include "core/Values.h"
#include "core/project/ProjectFile.h"
#include "support/FullDisk.h"
#include "support/SpecialFiles.h"

#include <filesystem>

namespace quarvel::test
{
namespace
{
// A file that can't be read gives empty text, so a comparison with expected content fails as an
// ordinary check.
juce::String textOf (const juce::File& project)
{
    return readProjectFile (project).value_or (ProjectFileContent {}).text;
}
} // namespace

TEST (FileRequests, StartInAFolderThatExists)
{
    using enum FileRequest::Kind;
    // Documents doesn't exist until it is created further down, so the first two checks cover the
    // fallback to home and the last two the folder itself.
    const auto documents = home().getChildFile ("Documents");
    const FileRequest save { saveFile, {}, documents.getChildFile ("Gig.qvx"), {} },
        open { openFile, {}, documents, {} };

    // Falling back changes only the folder: the proposed file name Gig.qvx is kept.
    EXPECT_TRUE (save.getStartingPoint() == home().getChildFile ("Gig.qvx"));
    EXPECT_TRUE (open.getStartingPoint() == home());

    ASSERT_TRUE (documents.createDirectory().wasOk());
    EXPECT_TRUE (save.getStartingPoint() == save.proposed);
    EXPECT_TRUE (open.getStartingPoint() == documents);
}

TEST (ProjectCommands, SavingAnOpenedCopyLeavesTheOriginalAlone)
{
    ProjectRig rig;
    // A and B both lie directly under home, so a relative path to kick.wav leads to the same file
    // from either copy.
    const auto original = inHome ("A/Song.qvx"), copy = inHome ("B/Song.qvx");
    rig.loadBox (3, writeAudio (inHome ("kick.wav"), constant (0.5f, 0.1)), R"("type": 5)");
    // The name is given without its extension but read back as Song.qvx, so the command has to add
    // it.
    rig.command (ModalTypes::SaveProjectAs, original.withFileExtension ({}));
    const auto saved = textOf (original);
    ASSERT_TRUE (original.copyFileTo (copy));

    // Emptying the project first means that a voice in box 3 afterwards can only come from the
    // copy.
    rig.command (ModalTypes::NewProject);
    ASSERT_FALSE (rig.context.samples.hasBoxVoice (3));
    rig.command (ModalTypes::OpenProject, copy);
    EXPECT_TRUE (rig.context.samples.hasBoxVoice (3));

    rig.settings.set (setting::projectNotes, "edited");
    // Drops the requests made by Save As and Open, so an empty list afterwards proves that Save
    // itself didn't ask.
    rig.fileRequests.clear();
    rig.command (ModalTypes::SaveProject);

    EXPECT_TRUE (rig.fileRequests.empty() && rig.alerts.isEmpty());
    EXPECT_EQ (textOf (original), saved);
    EXPECT_TRUE (textOf (copy).contains ("edited"));
}

TEST (ProjectCommands, AProjectThatWasNeverSavedAsksForAName)
{
    ProjectRig rig;
    const auto stranger = inHome ("Songs/New Project.qvx");
    ASSERT_TRUE (writeProjectFile (stranger, "somebody's song").wasOk());
    // With false, the project works in this folder without owning a file there, so Save may not
    // assume that New Project.qvx is its own.
    rig.context.rebaseBoxPaths (stranger.getParentDirectory(), false);

    rig.command (ModalTypes::SaveProject);

    ASSERT_EQ (rig.fileRequests.size(), 1u);
    // The proposed name is already taken by the other song. The rig then answers with an empty
    // file, as if the chooser was cancelled, and nothing may be written.
    EXPECT_EQ (rig.fileRequests[0].proposed, stranger);
    EXPECT_EQ (textOf (stranger), "somebody's song");
}

TEST (ProjectCommands, ADeclinedOrFailedSaveAsChangesNothing)
{
    ProjectRig rig;
    // Paths are stored relative to this folder, so it must be set before the box is loaded; the
    // box then holds plain "kick.wav".
    rig.context.rebaseBoxPaths (inHome ("A"), true);
    rig.loadBox (1, writeAudio (inHome ("A/kick.wav"), constant (0.5f, 0.1)), R"("type": 5)");
    rig.command (ModalTypes::SaveProjectAs, inHome ("A/Song.qvx"));
    const auto before = rig.saveState();
    const auto other = inHome ("B/Other.qvx");
    ASSERT_TRUE (writeProjectFile (other, "old").wasOk());

    rig.confirms = false;
    rig.command (ModalTypes::SaveProjectAs, other);
    // The one question is about overwriting Other.qvx; the first save met no existing file and
    // asked nothing.
    EXPECT_EQ (rig.questions.size(), 1);

    rig.confirms = true;
    {
        // The disk is full only inside this block, so the same save can succeed afterwards.
        const FullDisk fullDisk (100);
        rig.command (ModalTypes::SaveProjectAs, other);
    }

    EXPECT_TRUE (rig.alerts[0].startsWith ("Save Error: "));
    // The old text must survive a failed write, so the target may not be emptied before the new
    // content is complete.
    EXPECT_EQ (textOf (other), "old");
    EXPECT_EQ (rig.saveState(), before);

    rig.command (ModalTypes::SaveProjectAs, other);
    // Only the successful save moves the project from A to B, and the box path is rewritten to
    // reach the same audio from there.
    EXPECT_EQ (rig.context.boxes.box (1).filePath(), "../A/kick.wav");
    EXPECT_EQ (textOf (other), rig.processor.createProjectState());
}

TEST (ProjectCommands, ARefusedFileLeavesTheProjectSounding)
{
    ProjectRig rig;
    rig.addSample (1, constant (0.5f, 0.1));
    const auto before = rig.saveState();

    // Three ways to be refused: no archive at all, a signed file without boxes, and a valid
    // project whose signature is missing.
    const auto noArchive = inHome ("text.qvx"), noProject = inHome ("signed.qvx"), unsigned_ = inHome ("unsigned.qvx");
    ASSERT_TRUE (noArchive.replaceWithText ("text") && writeProjectFile (noProject, "<saveData bpm='90'/>").wasOk());

    juce::ZipFile::Builder archive;
    archive.addEntry (new juce::MemoryInputStream (before, false), 1, "quarvel.file", juce::Time::getCurrentTime());
    ASSERT_TRUE (archive.writeToStream (*unsigned_.createOutputStream(), nullptr));

    rig.confirms = false;

    // The empty file at the end stands for a cancelled chooser.
    for (const auto& file : { noArchive, noProject, unsigned_, juce::File() })
        rig.command (ModalTypes::OpenProject, file);

    // Two alerts for four attempts: the unsigned file ends with a declined question, and the
    // cancelled chooser ends silently.
    EXPECT_EQ (rig.alerts.size(), 2);
    EXPECT_EQ (rig.alerts[1],
               "File Loading Error: Apologies! We encountered an error while loading the file\n\nIt holds no boxes.");
    // Each attempt first asks about discarding, which gives four warnings; the signature question
    // follows the third, for the unsigned file.
    EXPECT_EQ (rig.questions.joinIntoString ("|"), "Warning|Warning|Warning|File signature error|Warning");
    EXPECT_EQ (rig.saveState(), before);
    EXPECT_EQ (rig.run (512, midi ({ press (0) })).firstSound(), 0);
}

TEST (ProjectCommands, AFileReadInPartPlaysWhatItCouldReadAndSaysWhatItCouldNot)
{
    ProjectRig writer;
    writer.loadBox (2, writeAudio (inHome ("kick.wav"), constant (0.5f, 0.1)), R"("type": 5)");
    // "@deep" is a placeholder. It is swapped for raw brackets in the finished JSON text, quotes
    // included, so the name becomes an array nested 100 levels deep.
    writer.setBox (3, R"({"type": 1, "no": 60, "name": "@deep"})");
    const auto xml = found (juce::parseXML (writer.processor.createProjectState()), "the project is no XML");
    const auto data = parseJson (xml->getStringAttribute ("data"));
    // Index 0 of page 0 is reported to the user as page 1, box 1.
    data[modelKey::pages][0].getArray()->set (0, "not a box");
    const auto deep = juce::String::repeatedString ("[", 100) + juce::String::repeatedString ("]", 100);
    const auto file = inHome ("Odd.qvx");
    xml->setAttribute ("data", toJson (data).replace ("\"@deep\"", deep));
    ASSERT_TRUE (writeProjectFile (file, xml->toString()).wasOk());

    ProjectRig rig;
    juce::String shown;
    // A partial load is reported in the text dialog and not as an alert, so both channels are
    // recorded.
    rig.processor.openGenericTextDialog = [&] (auto& title, auto& text, int, int) { shown << title << ": " << text; };
    rig.command (ModalTypes::OpenProject, file);

    EXPECT_EQ (rig.alerts.joinIntoString ("|"), "");
    EXPECT_EQ (shown,
               "Error loading the project: Warning! Some of the project could not be read; the rest is loaded.\n\n"
               "Page: 1, box: 1: held no box, and is kept as a box of unknown kind\n"
               "Values nested too deeply were left out");
    EXPECT_EQ (rig.context.boxes.box (1).kind(), BoxKind::unknown);
    // Only the nested name is dropped; the rest of box 3, such as its note 60, is still loaded.
    EXPECT_EQ (rig.context.boxes.pads()->box (3).note, 60);
    EXPECT_EQ (rig.run (512, midi ({ press (1) })).firstSound(), 0);
}

TEST (ProjectCommands, OpenAsksBeforeItDiscardsTheProject)
{
    ProjectRig rig;
    const auto song = inHome ("Song.qvx");
    rig.command (ModalTypes::SaveProjectAs, song);
    rig.loadBox (1, writeAudio (inHome ("kick.wav"), constant (0.5f, 0.1)), R"("type": 5)");
    const auto edited = rig.saveState();

    rig.fileRequests.clear();
    rig.discards = false;

    for (const auto command : { ModalTypes::OpenProject, ModalTypes::OpenProjectFile })
    {
        // Published directly because the path has to travel with the command, which rig.command()
        // doesn't pass on.
        rig.context.modalEvents.publish (command, song.getFullPathName());
        EXPECT_EQ (rig.saveState(), edited);
    }

    EXPECT_EQ (rig.questions.joinIntoString ("|"), "Warning|Warning");
    // The discard question comes before the file chooser, so declining it means no chooser opens.
    EXPECT_TRUE (rig.fileRequests.empty());

    rig.discards = true;
    rig.command (ModalTypes::OpenProject, song);
    // The song was saved before box 1 was loaded, so opening it leaves that box empty.
    EXPECT_TRUE (rig.context.boxes.box (1).isEmpty());
}

TEST (ProjectCommands, AFifoOrAHugeFileIsRefusedAtOnceAndByName)
{
    ProjectRig rig;
    // Opening a FIFO for reading normally blocks until a writer appears, so the file type has to
    // be checked before any read.
    const auto fifo = makeFifo (inHome ("Waits for ever.qvx")), huge = inHome ("Huge.qvx");
    // Extends the file to 10 GB without writing any data. The 64-bit type is needed because 10 <<
    // 30 overflows a 32-bit int.
    ASSERT_TRUE (huge.create() && truncate (huge.getFullPathName().toRawUTF8(), juce::int64 { 10 } << 30) == 0);

    for (const auto& file : { fifo, huge })
        rig.command (ModalTypes::OpenProject, file);

    ASSERT_EQ (rig.alerts.size(), 2);
    EXPECT_EQ (rig.alerts[0], "File Loading Error: Apologies! We encountered an error while loading the file\n\n"
                              "Not a regular file: "
                                  + fifo.getFullPathName());
    EXPECT_TRUE (rig.alerts[1].endsWith ("Too large to read (10.0 GB, at most 65.0 MB): " + huge.getFullPathName()));
    EXPECT_TRUE (isFifo (fifo));
}

TEST (ProjectCommandsThreads, ALargeProjectIsReadOnAThreadOfItsOwn)
{
    ProjectRig rig;
    rig.settings.set (setting::projectNotes, "Large");

    // Stored without compression, and padded with an attribute that no version reads.
    const auto text = rig.saveState().toString().replaceFirstOccurrenceOf (
        "<saveData ", "<saveData padding=\"" + juce::String::repeatedString ("x", 5 << 20) + "\" ");
    // The signature is computed over the padded text, so it matches what the archive holds.
    const auto content = text + computeFileSignature (projectSignatureKey, text);
    const auto file = inHome ("Large.qvx");

    juce::ZipFile::Builder archive;
    // Level 0 stores the entry as it is; compressed, the run of 5,242,880 equal letters would
    // shrink to a small file.
    archive.addEntry (new juce::MemoryInputStream (content.toRawUTF8(), content.getNumBytesAsUTF8(), true), 0,
                      "quarvel.file", juce::Time::getCurrentTime());
    ASSERT_TRUE (archive.writeToStream (*file.createOutputStream(), nullptr));
    ASSERT_GT (file.getSize(), 5 << 20);

    // Changes the notes after the file is made, so "Large" can only come back by reading it.
    rig.settings.set (setting::projectNotes, "Small");
    rig.command (ModalTypes::OpenProject, file);

    EXPECT_EQ (rig.alerts, juce::StringArray());
    EXPECT_EQ (rig.settings.get (setting::projectNotes), "Large");
}

TEST (ProjectCommands, ReloadDiscardsEditsAndReportsAMissingFile)
{
    ProjectRig rig;
    const auto file = inHome ("Song.qvx");
    rig.command (ModalTypes::SaveProjectAs, file);
    // Gives the history something to undo, so the later check shows that reloading clears it.
    rig.context.undoHistory.push();
    rig.setBox (1, R"({ "type": 1 })");

    rig.command (ModalTypes::ReloadProject);
    EXPECT_TRUE (rig.context.boxes.box (1).isEmpty());
    EXPECT_FALSE (rig.context.undoHistory.canUndo());

    ASSERT_TRUE (file.deleteFile());
    rig.command (ModalTypes::ReloadProject);
    EXPECT_EQ (rig.alerts, juce::StringArray ("File Not Found: The file 'Song.qvx' could not be found."));
}

TEST (ProjectCommands, ReloadLeavesAProjectThatHasNoFileOfItsOwn)
{
    ProjectRig rig;
    const auto stranger = inHome ("Songs/New Project.qvx");
    rig.setBox (1, R"({ "type": 1 })");
    // The file is a readable project with a note in box 1, so reading it by mistake would fill the
    // box that is emptied next.
    ASSERT_TRUE (writeProjectFile (stranger, rig.processor.createProjectState()).wasOk());
    rig.setBox (1, R"({ "type": 0 })");
    rig.context.rebaseBoxPaths (stranger.getParentDirectory(), false);

    rig.command (ModalTypes::ReloadProject);
    EXPECT_TRUE (rig.context.boxes.box (1).isEmpty());
    EXPECT_EQ (rig.alerts, juce::StringArray ("File Not Found: The file 'New Project.qvx' could not be found."));
}

TEST (ProjectCommands, ReloadAfterAHostRestoreFindsAProjectSavedUnderTheFirstName)
{
    ProjectRig rig, host;
    rig.setBox (1, R"({ "type": 1 })");
    // This is also the name proposed for unsaved projects, so the restored state has to tell a
    // real save from a mere proposal.
    rig.command (ModalTypes::SaveProjectAs, inHome ("New Project.qvx"));

    host.restoreState (rig.saveState());
    // Empties the box in the host's copy, so a note in it afterwards must have come from the file.
    host.setBox (1, R"({ "type": 0 })");
    host.command (ModalTypes::ReloadProject);

    EXPECT_EQ (host.alerts, juce::StringArray());
    EXPECT_EQ (host.context.boxes.box (1).kind(), BoxKind::note);
}

TEST (ProjectCommands, AHostRestoresAProjectWhoseFolderAndNameAreNotUtf8)
{
    // A degree sign in Latin-1, in the folder's name and the file's, as an archive from another system may leave it.
    const auto raw = inHome ("Loops 90").getFullPathName().toStdString() + "\xb0";
    std::filesystem::create_directories (raw);
    // Wraps the bytes unchanged; converting them would replace the lone 0xb0, which is not valid
    // UTF-8, and lead to another path.
    const auto fileOf = [] (const std::string& path)
    { return juce::File (juce::String (juce::CharPointer_UTF8 (path.c_str()))); };
    const auto project = fileOf (raw + "/Set \xb0.qvx");

    ProjectRig rig, host;
    rig.context.rebaseBoxPaths (fileOf (raw), true);
    rig.command (ModalTypes::SaveProjectAs, project);
    const auto kick = writeAudio (fileOf (raw + "/kick.wav"), constant (0.5f, 0.1));
    rig.loadBox (1, kick, R"("type": 5)");
    ASSERT_EQ (rig.context.boxes.box (1).filePath(), "kick.wav");
    // Save As ran before the box was loaded, so this second save puts the box into the file.
    rig.command (ModalTypes::SaveProject);

    host.restoreState (rig.saveState());
    ASSERT_TRUE (waitUntil ([&] { return host.context.samples.hasBoxVoice (1); }));
    // Compared as raw bytes, so a replaced or re-encoded character in the path would show.
    EXPECT_EQ (std::string (host.context.fileOf (host.context.boxes.box (1)).getFullPathName().toRawUTF8()),
               raw + "/kick.wav");

    host.settings.set (setting::projectNotes, "edited");
    host.command (ModalTypes::SaveProject);
    host.command (ModalTypes::ReloadProject);
    EXPECT_TRUE (host.fileRequests.empty());
    EXPECT_EQ (host.alerts, juce::StringArray());
    // Had the save gone to another file, the reload would bring back the notes without this edit.
    EXPECT_EQ (host.settings.get (setting::projectNotes), "edited");
}

TEST (ProjectCommands, ReloadReadsTheAudioFilesAgainWhateverTheirNames)
{
    ProjectRig rig;
    const auto kick = inHome (juce::String::fromUTF8 ("Größe 🔥/kick 🥁.wav"));
    // The JSON holds an escaped backslash followed by the plain letters ud83d, then a lone low
    // surrogate. Code that overlooks the first backslash would join both into one emoji and change
    // the name.
    rig.loadBox (1, writeAudio (kick, constant (0.5f, 0.1)), R"("type": 5, "name": "\\ud83d\udd25")");
    const auto name = rig.context.boxes.box (1).name();
    rig.command (ModalTypes::SaveProjectAs, inHome ("Song.qvx"));
    // Same path, half the level: a sample near 0.25 after the reload proves that the audio was
    // read again and not kept.
    writeAudio (kick, constant (0.25f, 0.1));

    rig.command (ModalTypes::ReloadProject);

    EXPECT_TRUE (name.startsWith ("\\ud83d"));
    EXPECT_EQ (rig.context.boxes.box (1).name(), name);
    EXPECT_EQ (rig.context.fileOf (rig.context.boxes.box (1)), kick);
    ASSERT_TRUE (rig.context.samples.hasBoxVoice (1));
    EXPECT_NEAR (boxSlot (rig.context, 1)->buffer.getSample (0, 100), 0.25f, 0.001f);
}

TEST (ProjectCommands, ANameThatIsNotUtf8IsFoundAgainAfterASave)
{
    ProjectRig rig;
    // A degree sign in Latin-1, as an archive from another system may leave it.
    const auto raw = inHome ("Kick 90").getFullPathName().toStdString() + "\xb0.wav";
    const auto kick =
        writeAudio (juce::File (juce::String (juce::CharPointer_UTF8 (raw.c_str()))), constant (0.5f, 0.1));
    // Makes sure the file on disk really has the raw byte in its name; otherwise the test would
    // prove nothing.
    ASSERT_TRUE (std::filesystem::exists (raw));

    rig.loadBox (1, kick, R"("type": 5)");
    rig.command (ModalTypes::SaveProjectAs, inHome ("Song.qvx"));
    writeAudio (kick, constant (0.25f, 0.1));
    rig.command (ModalTypes::ReloadProject);

    EXPECT_EQ (std::string (rig.context.fileOf (rig.context.boxes.box (1)).getFullPathName().toRawUTF8()), raw);
    ASSERT_TRUE (rig.context.samples.hasBoxVoice (1));
    EXPECT_NEAR (boxSlot (rig.context, 1)->buffer.getSample (0, 100), 0.25f, 0.001f);
}

TEST (ProjectCommands, ABoxThatWasCutKeepsItsFileThroughSaveAs)
{
    ProjectRig rig;
    rig.context.rebaseBoxPaths (inHome ("A"), true);
    rig.context.boxClipboard.records = { parseJson (R"({ "type": 5, "id": 1, "filePath": "kick.wav" })") };

    rig.command (ModalTypes::SaveProjectAs, inHome ("B/Song.qvx"));

    // Boxes on the clipboard hold relative paths too, so Save As has to rewrite them or "kick.wav"
    // would now point into B.
    EXPECT_EQ (rig.context.fileOf ({ rig.context.boxClipboard.records[0], 1 }), inHome ("A/kick.wav"));
}

TEST (ProjectCommands, AnOpenedProjectTakesTheHostsTempo)
{
    ProjectRig rig;
    const auto file = inHome ("Song.qvx");
    rig.command (ModalTypes::SaveProjectAs, file);
    rig.playHead.bpm = 98.6;
    rig.run (512);
    // The tempo reaches the settings some time after the audio block, so the test waits for it,
    // and finds it unrounded.
    ASSERT_TRUE (waitUntil ([&] { return rig.settings.get (setting::bpm) == 98.6; }));

    rig.command (ModalTypes::OpenProject, file);

    // The file was saved before the host reported 98.6; after opening, the tempo is the host's,
    // rounded to a whole number.
    EXPECT_EQ (rig.settings.get (setting::bpm), 99.0);
}

} // namespace quarvel::test
