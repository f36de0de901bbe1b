#pragma once

namespace quarvel
{

/** What a box does. Projects store these numbers under "type"; `unknown` stands for one that this version does not
    know, which a newer one may have written. */
enum class BoxKind
{
    unknown = -1,
    empty = 0,
    note = 1,
    beat = 2,
    stop = 3,
    program = 4,
    sample = 5,
    loop = 6,
    tempo = 7
};

constexpr bool playsAudioFile (BoxKind kind) noexcept
{
    return kind == BoxKind::sample || kind == BoxKind::loop;
}

} // namespace quarvel
