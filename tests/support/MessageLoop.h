#pragma once

#include <functional>

namespace quarvel::test
{

/** Runs the message loop until the condition holds. False means it never did: the limit only ends a hung test. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

/** Delivers everything that has been posted to the message thread so far. */
void deliverMessages();

} // namespace quarvel::test
