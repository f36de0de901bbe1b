#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <source_location>
#include <string>
#include <utility>

namespace quarvel::test
{

/** Ends the test where it reaches for something that a lookup did not find. The failure names the line of the lookup,
    and the exception ends the test there; the runner goes on with the next one, where a null pointer would have taken
    the whole program down with every result after it. */
[[noreturn]] inline void failAsMissing (const std::string& what, std::source_location where)
{
    ADD_FAILURE_AT (where.file_name(), static_cast<int> (where.line())) << what;
    throw testing::AssertionException (testing::TestPartResult (
        testing::TestPartResult::kFatalFailure, where.file_name(), static_cast<int> (where.line()), what.c_str()));
}

/** What a lookup gave: a pointer, a shared or unique one, or an optional. It is tested and compared as that is, and
    reaching through it when it is empty fails the test, as `failAsMissing` does. */
template <typename Pointer>
class Found
{
public:
    using Element = std::remove_reference_t<decltype (*std::declval<const Pointer&>())>;

    Found (Pointer found, std::string description = "found nothing",
           std::source_location lookup = std::source_location::current())
        : pointer (std::move (found)), what (std::move (description)), where (lookup)
    {
    }

    operator const Pointer&() const& { return pointer; }
    operator Pointer() && { return std::move (pointer); }
    explicit operator bool() const { return static_cast<bool> (pointer); }

    Element* operator->() const { return &**this; }

    Element& operator*() const
    {
        if (! pointer)
            failAsMissing (what, where);

        return *pointer;
    }

    friend bool operator== (const Found& found, std::nullptr_t) { return ! found.pointer; }
    friend bool operator== (const Found& found, const Pointer& other) { return found.pointer == other; }
    friend bool operator== (const Found& found, const Found& other) { return found.pointer == other.pointer; }

    friend std::ostream& operator<< (std::ostream& stream, const Found& found)
    {
        return stream << (found.pointer ? "something" : "nothing");
    }

private:
    Pointer pointer;
    std::string what;
    std::source_location where;
};

/** Marks a lookup whose result the test reaches through: `found (slot (1), "box 1's sample")->length`. */
template <typename Pointer>
Found<std::decay_t<Pointer>> found (Pointer&& pointer, std::string what = "found nothing",
                                    std::source_location where = std::source_location::current())
{
    return { std::forward<Pointer> (pointer), std::move (what), where };
}

} // namespace quarvel::test
