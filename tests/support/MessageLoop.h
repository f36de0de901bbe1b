#pragma once

#include <chrono>
#include <functional>

namespace quarvel::test
{

/** How long a test waits for anything before it takes it as hung. The tests assert no timings: this only ends a wait
    that would never end. */
inline constexpr std::chrono::minutes hangLimit { 2 };

/** Runs the message loop until the condition holds. False means it never did within `hangLimit`. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

/** Waits for another thread without running the message loop. False means it never happened within `hangLimit`. */
[[nodiscard]] bool waitOffTheLoop (const std::function<bool()>& condition);

/** Delivers everything that has been posted to the message thread so far. */
void deliverMessages();

/** Whether this thread is inside the message loop, delivering a message, which an exception must not leave. */
bool isDeliveringMessages();

} // namespace quarvel::test
