/*
 * Produces damaged input and feeds it to the fuzz tests. The methods work at different depths:
 * `value` and `json` change parsed data, `text` breaks syntax, `bytes` damages raw content and
 * `chunks` adds to the structure of WAV and AIFF files. They draw all their choices from the one
 * seeded generator, so the order of calls is part of what a seed reproduces. `fuzz` gives each
 * input a new Mutator with the next seed, and the free functions at the end move bytes in and out
 * of files.
 */
#include "hostile/Mutator.h"

#include "core/Values.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace quarvel::test
{
namespace
{
// clang-format off
constexpr double numbers[] {
    0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 63, 64, 65, 100, -100, 127, 128, 129, 255, 256, 264, 265, 512, 513,
    999, 1000, 20000, 65536, 1.0e6, 0.5, -0.5, 0.07, 1.0e-3, 1.0e-5, 1.0e-300, 2147483647.0, -2147483648.0,
    4294967296.0, 9.3e18, 1.0e39, 1.0e308, -1.0e308
};

constexpr const char* texts[] {
    "", " ", "0", "true", "nan", "inf", "-inf", "-2147483648", "99999999999999999999", "1e99999999999", ".", "..",
    "../../x.wav", "~", "~nobody/x.wav", "C:\\x.wav", "\\\\", "/dev/zero", "/proc/self/mem", "%s%n", "\n\r\t", "\x01",
    "\"'<>&", "{", "\xc3\xa9\xe2\x80\xae\xf0\x9f\xa5\x81", "Light"
};

// The last entry states its length, because a view made from the pointer alone would stop before
// the zero byte.
constexpr std::string_view tokens[] {
    "{", "}", "[", "]", "[[[[[[[[", ",", ":", "\"", "'", "\\", "\\u", "\\ud800", "\\u0000", "\"\":", "-", "e", ".",
    "e99999999999", "99999999999999999999", "null", "<", ">", "/>", "&", "&#0;", "&#xd800;", "&#99999999999;", "<!--",
    "<?", "=", ";", "\n", "\xff\xfe", "\xef\xbb\xbf", "\xf0\x9f", "\x80", { "\0", 1 }
};

// `number` cuts these to the width it is asked for, so 0x7fffffff becomes 0xffff in two bytes.
constexpr std::uint32_t storedNumbers[] {
    0, 1, 2, 3, 4, 8, 12, 20, 32, 33, 64, 65, 127, 128, 255, 256, 3000, 0x7fff, 0x8000, 0xfffe, 0xffff, 0x100000,
    0x10000000, 0x7f7fffff, 0x7f800000, 0x7fc00000, 0x7ffffff0, 0x7fffffff, 0x80000000, 0xfffffff8, 0xffffffff
};

// The first four characters name the chunk and the rest begin its body: "LISTINFO" gives a LIST
// chunk that starts with INFO.
constexpr std::string_view chunkNames[] {
    "fmt ", "data", "ds64", "bext", "smpl", "inst", "cue ", "axml", "iXML", "acid", "Trkn", "LISTINFO", "LISTadtl",
    "FVER", "COMM", "SSND", "MARK", "COMT", "INST", "basc", "cate", "ID3 "
};
// clang-format on

std::int64_t fromEnvironment (const char* name, std::int64_t fallback)
{
    const auto* text = std::getenv (name);
    // The fallback serves only when the variable is not set. Text that is no number counts as 0.
    return text != nullptr ? std::atoll (text) : fallback;
}
} // namespace

juce::var Mutator::value()
{
    constexpr const char* otherTypes[] { "null", "true", "false", "[]", "{}", "[[1], {}]", R"({"i": [], "g": 1})" };

    // Three cases in ten give a text or another type, and the other seven fall through to a
    // number.
    switch (below (10))
    {
        case 0: return juce::String::fromUTF8 (oneOf (texts));
        case 1: return oneIn (8) ? juce::String::repeatedString ("Wide ", 400) : juce::String::fromUTF8 (oneOf (texts));
        case 2: return elementAt (parseJson (juce::String ("[") + oneOf (otherTypes) + "]"), 0);
        default: break;
    }

    const auto number = oneOf (numbers);
    // Whole numbers below 1.0e18 become integers, so 65536 is stored as one while 0.5 stays a
    // double. The bound also keeps 9.3e18 and larger from a cast that int64 cannot hold.
    return number == std::trunc (number) && std::abs (number) < 1.0e18 ? juce::var (static_cast<juce::int64> (number))
                                                                       : juce::var (number);
}

juce::var Mutator::json (const juce::var& original, size_t rarity)
{
    const auto isContainer = original.isArray() || isRecord (original);

    // Replacing a container loses everything inside it, so it happens four times less often. With
    // a rarity of 50, a plain value goes once in 50 and a container once in 200.
    if (oneIn (isContainer ? 4 * rarity : rarity))
        return value();

    if (const auto* elements = original.getArray())
    {
        juce::Array<juce::var> copy;

        // A count of 0 drops the element, 1 keeps it and up to 39 repeat it.
        for (const auto& element : *elements)
            copy.insertMultiple (-1, json (element, rarity), oneIn (4 * rarity) ? static_cast<int> (below (40)) : 1);

        return copy;
    }

    if (! isContainer)
        return original;

    // Arrays and records are built anew, so the original can serve for the next input.
    const auto copy = makeRecord();

    for (const auto& [name, member] : original.getDynamicObject()->getProperties())
        if (! oneIn (4 * rarity))
            copy.getDynamicObject()->setProperty (name, json (member, rarity));

    return copy;
}

std::string Mutator::text (std::string data)
{
    for (auto edits = 1 + below (3); edits > 0; --edits)
    {
        // Next to a digit, most tokens make a number that a parser has to think about.
        const auto anywhere = below (data.size());
        // Where no digit follows, the search gives npos, which the minimum turns into the end of
        // the data. In "a=12" with `anywhere` at 1, the place is 2, and inserting "-" there gives
        // "a=-12".
        const auto at = oneIn (2) ? anywhere : std::min (data.find_first_of ("0123456789", anywhere), data.size());
        // One edit in eight drops everything after the place. The others replace one character or
        // none.
        data.replace (at, oneIn (8) ? data.npos : below (2), oneOf (tokens));
    }

    return data;
}

std::string Mutator::bytes (std::string data)
{
    // An edit can cut the data down to nothing, and the next would then have no byte to work on.
    for (auto edits = 1 + below (4); edits > 0 && ! data.empty(); --edits)
    {
        const auto at = placeIn (data);
        const auto width = size_t { 1 } << below (3);

        switch (below (12))
        {
            case 0: data.resize (at); break;
            case 1: data.erase (at, below (16)); break;
            case 2: data.insert (at, data.substr (below (data.size()), below (64))); break;
            case 3:
            case 4:
            case 5: data[at] ^= static_cast<char> (1 << below (8)); break;
            // Half of the cases write a number of 1, 2 or 4 bytes. Wider ones start at an even
            // offset, where chunk fields lie: 4 bytes aimed at 7 go to 6. Near the end this can
            // lengthen the data.
            default: data.replace (at - at % std::min<size_t> (width, 2), width, number (width, oneIn (2))); break;
        }
    }

    return data;
}

std::string Mutator::chunks (std::string file)
{
    constexpr size_t headerSize = 12;
    const auto bigEndian = file.starts_with ("FORM");

    if (! bigEndian && ! file.starts_with ("RIFF"))
        return file;

    const auto name = oneOf (chunkNames);
    std::string body (name.substr (4));

    // The body consists of whole words of four bytes, so the chunk never needs a padding byte.
    for (auto words = below (24); words > 0; --words)
        body += oneIn (6) ? std::string (oneOf (chunkNames).substr (0, 4)) : number (4, bigEndian);

    // One size in three is arbitrary, and the others fit the body.
    const auto size = oneIn (3) ? number (4, bigEndian) : stored (body.size(), 4, bigEndian);
    file.insert (oneIn (2) ? headerSize : file.size(), std::string (name.substr (0, 4)) + size + body);
    // The outer size is made right again, so that a reader gets as far as the new chunk. It leaves
    // out the first 8 bytes: a file of 112 bytes stores 104.
    return file.replace (4, 4, stored (file.size() - 8, 4, bigEndian));
}

// Needs at least one byte. In 1000 bytes, a distance of 10 means offset 10, or offset 989 when
// counted from the end.
size_t Mutator::placeIn (const std::string& data)
{
    const size_t reaches[] { 64, 512, data.size() };
    const auto distance = below (std::min (oneOf (reaches), data.size()));
    return oneIn (4) ? data.size() - 1 - distance : distance;
}

std::string Mutator::number (size_t width, bool bigEndian)
{
    return stored (oneIn (5) ? random() : oneOf (storedNumbers), width, bigEndian);
}

//==============================================================================
void fuzz (int share, const std::function<bool (Mutator&)>& tryInput)
{
    constexpr unsigned hangSeconds = 180;
    // By default a share of 100 gives 60 inputs and one of 5 gives 3. Even the smallest share
    // tries one.
    const auto count = std::max<std::int64_t> (1, fromEnvironment ("QUARVEL_FUZZ_INPUTS", 600) * share / 1000);
    const auto first = fromEnvironment ("QUARVEL_FUZZ_SEED", 1);
    std::int64_t tried = 0, accepted = 0;

    // Stops at the first failure, so the last seed printed is the one that failed.
    for (; tried < count && ! testing::Test::HasFailure(); ++tried)
    {
        std::cout << "seed " << first + tried << std::endl;
        // Starts the time anew for each input. If it runs out, SIGALRM ends the process, with the
        // seed already flushed to the output.
        alarm (hangSeconds);
        Mutator mutator (static_cast<std::uint64_t> (first + tried));
        accepted += tryInput (mutator) ? 1 : 0;
    }

    // Cancels the last alarm, which would otherwise end a later test.
    alarm (0);
    std::cout << "tried " << testing::UnitTest::GetInstance()->current_test_info()->name() << " " << tried
              << " accepted " << accepted << std::endl;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return { bytes.begin(), bytes.end() };
}

juce::File writeBytes (const juce::File& file, const std::string& bytes)
{
    // The bytes are appended, so old content has to go first. Creating the file also makes missing
    // parent folders.
    file.deleteFile();
    EXPECT_TRUE (file.create().wasOk() && file.appendData (bytes.data(), bytes.size()));
    return file;
}

std::string stored (std::uint64_t value, size_t width, bool bigEndian)
{
    std::string bytes (width, '\0');

    // Writing 0x1234 in two bytes gives 34 12, or 12 34 when big-endian. The width may be at most
    // 8, as the shift has to stay below 64 bits.
    for (size_t i = 0; i < width; ++i)
        bytes[bigEndian ? width - 1 - i : i] = static_cast<char> (value >> (8 * i));

    return bytes;
}

} // namespace quarvel::test
