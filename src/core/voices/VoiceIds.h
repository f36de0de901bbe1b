#pragma once

namespace quarvel
{
// A box plays through the voice that has its id. The arrangement adds one mirror voice per loop group, so that a
// loop can run in several lanes at once.
inline constexpr int numBoxVoices = 512;
inline constexpr int mirrorsPerBox = 8;
inline constexpr int lastMirrorVoiceId = numBoxVoices * (mirrorsPerBox + 1);

/** Plays files that are in no box. It lies past the mirrors and belongs to no box. */
inline constexpr int previewVoiceId = lastMirrorVoiceId + 1;

constexpr bool isVoiceId (int id) noexcept
{
    return id >= 1 && id <= previewVoiceId;
}

constexpr bool isMirrorVoice (int id) noexcept
{
    return id > numBoxVoices && id <= lastMirrorVoiceId;
}

/** The voice through which a box plays in a loop group (1 to 8) other than its own. */
constexpr int mirrorVoiceId (int boxId, int group) noexcept
{
    return boxId + numBoxVoices * group;
}

/** The id of the box that a box voice or a mirror voice plays. */
constexpr int boxOfVoice (int voiceId) noexcept
{
    return (voiceId - 1) % numBoxVoices + 1;
}
} // namespace quarvel
