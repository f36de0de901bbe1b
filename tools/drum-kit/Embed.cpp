/*
 * Writes C++ source that carries encoded sounds as string literals, one array for each file, with
 * a function that finds a sound by its note. The text is built in memory and returned, and writing
 * it out is left to the caller.
 */
#include "Kit.h"

#include <sstream>
#include <string>

namespace drumkit
{
namespace
{
constexpr std::size_t bytesPerLine = 40;

/** Three octal digits for every byte, so that no digit after an escape can be read as part of it. */
void appendLiteral (std::string& source, const std::vector<unsigned char>& bytes)
{
    for (std::size_t start = 0; start < bytes.size(); start += bytesPerLine)
    {
        source += "\n    \"";

        for (std::size_t i = start; i < std::min (start + bytesPerLine, bytes.size()); ++i)
        {
            const auto byte = bytes[i];
            // The byte's top two bits and then two groups of three: 200 is 11 001 000 in binary
            // and becomes \310.
            source += { '\\', char ('0' + (byte >> 6)), char ('0' + ((byte >> 3) & 7)), char ('0' + (byte & 7)) };
        }

        source += '"';
    }
}
} // namespace

// The files must be in note order, one for each note from firstNote to lastNote, because the
// generated function uses note - firstNote as the index.
std::string embed (const std::vector<std::vector<unsigned char>>& files)
{
    std::string literals;

    for (std::size_t i = 0; i < files.size(); ++i)
    {
        literals += "constexpr char sound" + std::to_string (firstNote + int (i)) + "[] =";
        appendLiteral (literals, files[i]);
        literals += ";\n\n";
    }

    std::ostringstream source;
    source << "// Made by tools/drum-kit.\n#include \"assets/DrumSounds.h\"\n\nnamespace\n{\n" << literals;
    source << "constexpr std::span<const char> sounds[] {\n";

    for (std::size_t i = 0; i < files.size(); ++i)
        source << "    { sound" << firstNote + int (i) << ", sizeof (sound" << firstNote + int (i) << ") - 1 },\n";

    source << "};\n} // namespace\n\n"
           << "std::span<const char> quarvel::getDrumSound (int note)\n{\n"
           << "    if (note < " << firstNote << " || note > " << lastNote << ")\n        return {};\n\n"
           << "    return sounds[note - " << firstNote << "];\n}\n";

    return source.str();
}
} // namespace drumkit
